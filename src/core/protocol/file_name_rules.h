#pragma once

#include <functional>
#include <QString>

// How a file name that came from outside (a peer's upload, a cloud answer, an archive entry)
// becomes the name of a file in a local folder. Every receiver goes through these functions, so
// a name that is safe for one is safe for all.
namespace lumaro::file_names {

// Longest stored name in UTF-8 bytes: with " (n)" for uniqueness and ".tmp" for the partial
// file it still fits the 255-byte limit of common file systems.
constexpr int kMaxNameBytes = 240;
// Every path component must fit in this many bytes (NTFS counts UTF-16 units, which are never
// more than the UTF-8 bytes of the same text).
constexpr int kMaxComponentBytes = 255;

// The desktop receiver's rules: the last piece after "/" or "\", every ".." deleted, each of
// < > : " / \ | ? * and every control character replaced by "_", then made portable (below).
// Empty when nothing usable is left; the caller refuses such a name.
QString cleanDesktopName(const QString& raw);

// The mobile-flavour receiver's rules: the last piece, ".." deleted, everything but ASCII
// letters, digits, "_", "-", "." and white space replaced by "_", then made portable.
QString cleanMobileName(const QString& raw);

// What every cleaned name goes through last, so that it means the same file on every desktop
// platform and shows what it is: invisible format and direction controls removed, trailing dots
// and spaces trimmed (Windows drops them silently), reserved device names (CON, NUL, COM1, …,
// with any extension, in any case) prefixed with "_", and the stem shortened to kMaxNameBytes
// with the extension kept. Applying it twice changes nothing.
QString makePortable(const QString& name);

// True for a name that Windows opens as a device instead of a file ("con", "NUL.txt", "Com1.jpg").
bool isReservedDeviceName(const QString& name);

// Splits at the last "." that is not the first character: "a.tar.gz" → "a.tar" + ".gz",
// ".profile" → ".profile" + "".
struct NameParts {
    QString base;
    QString extension; // with its dot, or empty
};
NameParts splitExtension(const QString& name);

// The n-th alternative of a name: "base (n).ext" with `pattern` " (%1)" or "base_n.ext" with
// "_%1"; the base is shortened when the result would exceed kMaxComponentBytes minus `reserve`.
QString numberedName(const QString& name, int n, const QString& pattern, int reserve = 0);

// True when anything is at `path`, a dangling link included: writing through it would land
// elsewhere.
bool pathTaken(const QString& path);

// Where a file that came from outside is stored in `folder` without replacing anything: `name`
// itself, else the first free numbered name ("base (1).ext" with `pattern` " (%1)"). A path is
// free when nothing is there (pathTaken) and `reserved`, when given, does not claim it (a file
// still arriving). Numbered names keep room for the ".tmp" of a partial file.
QString uniqueFilePath(const QString& folder, const QString& name,
                       const QString& pattern = QStringLiteral(" (%1)"),
                       const std::function<bool(const QString& path)>& reserved = {});

// Cuts `text` to at most `maxBytes` UTF-8 bytes without splitting a character or a grapheme.
QString truncateUtf8(const QString& text, int maxBytes);

} // namespace lumaro::file_names
