#pragma once

#include <functional>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// The transfer-code screen's texts and its two shares. The desktop has no share sheet: sharing
// puts the text on the clipboard, ready to paste into any messenger.
class TransferCodeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString receiveAddress READ receiveAddress CONSTANT)
    Q_PROPERTY(QString hostName READ hostName CONSTANT)
public:
    using QObject::QObject;

    // Where shared texts go; tests replace it. False: the share failed.
    static void setSharer(std::function<bool(const QString&)> sharer);

    QString code() const { return QStringLiteral("MANGO-0000"); }
    // The site's receive address followed by the code.
    QString receiveAddress() const;
    QString hostName() const;
    QString shareCodeText() const;

    Q_INVOKABLE bool shareCode();
    Q_INVOKABLE bool shareLink();
    Q_INVOKABLE void copyCode();
};

} // namespace lumaro
