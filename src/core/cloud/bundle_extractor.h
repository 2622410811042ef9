#pragma once

#include <QString>
#include <QStringList>

namespace lumaro {

// Bounds of unpacking a bundle that came from the network.
struct BundleLimits {
    qint64 maxArchiveBytes = 209715200LL; // 200 MiB: larger bundles stay zipped
    qint64 maxTotalBytes = 2147483648LL;  // 2 GiB declared in all: the bundle stays zipped
    qint64 maxEntryBytes = 524288000LL;   // 500 MiB: a larger entry is skipped
    int maxEntries = 10000;               // more entries: the bundle stays zipped
    qint64 bufferBytes = 1024 * 1024;
};

struct BundleResult {
    enum class Outcome {
        unpacked,   // entries written into the folder, the zip deleted
        keptZipped, // too large or too many entries: nothing written, the zip unchanged
        failed,     // unreadable or lying about its content: nothing written, the zip unchanged
    };
    Outcome outcome = Outcome::failed;
    QStringList written; // relative paths as stored, "/"-separated
    QStringList skipped; // entry names refused, each with its reason
    QString error;
};

// Unpacks the application's own zip bundle into `targetFolder`. Every entry is checked before
// anything is written: names that climb out ("..", absolute paths, drive letters), symbolic
// links and other non-files, directories and entries above the entry limit are skipped; the
// other names are cleaned component by component with the receive server's rules. Entries are
// first written into a hidden folder inside the target and moved into place only when all of
// them unpacked, so a failure leaves nothing half-unpacked. Nothing in the folder is replaced:
// an entry whose name is taken gets the next free numbered name, as every received file does,
// and a symbolic link or a file on the way to its folder skips it.
BundleResult unpackBundle(const QString& zipPath, const QString& targetFolder,
                          const BundleLimits& limits = {});

// The relative "/"-separated path an entry name becomes, or empty when the entry is refused.
QString bundleEntryPath(const QString& entryName);

} // namespace lumaro
