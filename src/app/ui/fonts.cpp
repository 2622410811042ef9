/*
 * Registers every bundled .otf and .ttf file with Qt, then sets the application font.
 */
#include "app/ui/fonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace lumaro {

QStringList loadBundledFonts() {
    QStringList families;
    QDirIterator it(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.otf"), QStringLiteral("*.ttf")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // A file that fails to load gets id −1, which has no families, so it adds nothing to the
        // result.
        const int id = QFontDatabase::addApplicationFont(it.next());
        for (const QString& f : QFontDatabase::applicationFontFamilies(id))
            if (!families.contains(f)) families << f;
    }
    QFont base(QStringLiteral("DM Sans"));
    base.setPixelSize(14);
    QGuiApplication::setFont(base);
    return families;
}

} // namespace lumaro
