/*
 * Answers both questions from the locale data Qt holds for a language code.
 */
#include "app/ui/typography.h"

#include <QLocale>

namespace lumaro {

double Typography::captionTracking(const QString& languageCode) {
    switch (QLocale(languageCode).script()) {
    case QLocale::ArabicScript:
    case QLocale::BanglaScript:
    case QLocale::DevanagariScript:
    case QLocale::ThaiScript:
        return 0;
    default:
        return 1;
    }
}

bool Typography::isRightToLeft(const QString& languageCode) {
    // An empty code counts as left to right without consulting QLocale.
    return !languageCode.isEmpty() && QLocale(languageCode).textDirection() == Qt::RightToLeft;
}

} // namespace lumaro
