// File names from outside (an upload's path segment, an offer, an archive entry) as the two
// cleaners turn them into local names. The first byte picks how the rest becomes text: UTF-8, or
// raw UTF-16 units (lone surrogates included, as a QString from elsewhere may hold them).
#include "core/protocol/file_name_rules.h"
#include "fuzz_support.h"

#include <QDir>

using namespace lumaro;
using namespace lumaro::file_names;

namespace {

void checkCleaned(const QString& raw, const QString& cleaned, QString (*clean)(const QString&)) {
    Q_UNUSED(raw);
    if (cleaned.isEmpty()) return; // refused: the caller answers "Invalid filename"
    FUZZ_CHECK(!cleaned.contains(QLatin1Char('/')) && !cleaned.contains(QLatin1Char('\\')));
    FUZZ_CHECK(cleaned != QLatin1String(".") && cleaned != QLatin1String(".."));
    FUZZ_CHECK(!cleaned.contains(QChar(0)));
    FUZZ_CHECK(cleaned.toUtf8().size() <= kMaxNameBytes);
    FUZZ_CHECK(!isReservedDeviceName(cleaned));
    FUZZ_CHECK(!cleaned.endsWith(QLatin1Char('.')) && !cleaned.endsWith(QLatin1Char(' ')));
    for (const QChar c : cleaned)
        FUZZ_CHECK(c.unicode() > 0x1F && c.unicode() != 0x7F);
    // Inside the folder, and the same name when cleaned again.
    const QString base = QStringLiteral("/save/folder");
    const QString path = QDir::cleanPath(QDir(base).filePath(cleaned));
    FUZZ_CHECK(path.startsWith(base + QLatin1Char('/')) && path.mid(base.size() + 1) == cleaned);
    FUZZ_CHECK(clean(cleaned) == cleaned);
    FUZZ_CHECK(makePortable(cleaned) == cleaned);
    // Its numbered alternatives stay names too, and fit with the ".tmp" of the partial file.
    for (int n : {1, 12, 1000000}) {
        const QString numbered = numberedName(cleaned, n, QStringLiteral(" (%1)"), 4);
        FUZZ_CHECK(!numbered.isEmpty() && !numbered.contains(QLatin1Char('/')) &&
                   !numbered.contains(QLatin1Char('\\')));
        FUZZ_CHECK(numbered.toUtf8().size() <= kMaxComponentBytes - 4);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    QString raw;
    if (data[0] & 1)
        raw = QString(reinterpret_cast<const QChar*>(data + 1), qsizetype((size - 1) / 2));
    else
        raw = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    checkCleaned(raw, cleanDesktopName(raw), cleanDesktopName);
    checkCleaned(raw, cleanMobileName(raw), cleanMobileName);

    const int limit = int(data[0] >> 1);
    const QString cut = truncateUtf8(raw, limit);
    FUZZ_CHECK(cut.toUtf8().size() <= limit);
    FUZZ_CHECK(raw.startsWith(cut));
    return 0;
}
