#pragma once

#include "core/protocol/transfer_file_info.h"

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

namespace lumaro {

// An offer (body of POST /transfer/request) as the desktop receiver reads it.
struct OfferBody {
    QString senderName;                       // cleaned, never empty
    int senderColor = 0;                      // clamped to 0..3
    std::optional<QString> senderFingerprint; // as sent
    QList<TransferFileInfo> files;            // in offer order
    std::optional<QString> transferKind;      // as sent ("folder" marks a folder receive)
    std::optional<QString> folderName;        // as sent
};

// Sender-name cleaning: control characters (U+0000–U+001F, U+007F) removed, trimmed, "Unknown"
// when nothing is left, cut to 50 characters.
QString sanitizeSenderName(const QString& name);

// Reads an offer body strictly: it must be UTF-8 JSON holding an object, and every known key must
// have its wire type (missing or null takes the default). On failure returns nothing and sets
// `error` to a short description.
std::optional<OfferBody> readDesktopOffer(const QByteArray& body, QString* error = nullptr);

// The mobile-flavour receiver's reading: the same strict types, the colour as sent (any int), and
// neither "transferKind" nor "folderName".
std::optional<OfferBody> readMobileOffer(const QByteArray& body, QString* error = nullptr);

// The offer as this desktop sends it: "senderName", "senderColor", "senderFingerprint", "files"
// in this order, UTF-8. The mobile-flavour sender adds "transferKind" and "folderName" after
// "files", each only when it has one.
QByteArray writeOfferBody(const QString& senderName, int senderColor, const QString& senderFingerprint,
                          const QList<TransferFileInfo>& files,
                          const std::optional<QString>& transferKind = std::nullopt,
                          const std::optional<QString>& folderName = std::nullopt);

} // namespace lumaro
