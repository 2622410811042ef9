#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

namespace lumaro {

// How the send button looks: a catalogue key (with its argument) rather than a text, so a change
// of language re-translates it in the view.
struct SendButtonLook {
    Q_GADGET
    QML_VALUE_TYPE(sendButtonLook)
    Q_PROPERTY(QString labelKey MEMBER labelKey)
    Q_PROPERTY(QString labelArg MEMBER labelArg)
    Q_PROPERTY(bool busy MEMBER busy)
    Q_PROPERTY(bool tappable MEMBER tappable)
    Q_PROPERTY(int style MEMBER style)
    Q_PROPERTY(QString hintKey MEMBER hintKey)
    // The style by name, for views.
    Q_PROPERTY(bool styleBusy READ styleBusy)
    Q_PROPERTY(bool styleReady READ styleReady)
    Q_PROPERTY(bool styleDimmed READ styleDimmed)
    Q_PROPERTY(bool styleGrey READ styleGrey)
public:
    enum Style { Busy, Ready, Dimmed, Grey };
    Q_ENUM(Style)
    bool styleBusy() const { return style == Busy; }
    bool styleReady() const { return style == Ready; }
    bool styleDimmed() const { return style == Dimmed; }
    bool styleGrey() const { return style == Grey; }
    QString labelKey;
    QString labelArg;
    bool busy = false;
    bool tappable = false;
    int style = Grey;
    QString hintKey; // line under the button, "" for none
    bool operator==(const SendButtonLook&) const = default;
};

// An icon-font ligature and the colour that marks a kind of file.
struct FileVisual {
    Q_GADGET
    QML_VALUE_TYPE(fileVisual)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QColor color MEMBER color)
public:
    QString icon;
    QColor color;
    bool operator==(const FileVisual&) const = default;
};

// Texts and looks of the sending and receiving screens that the transfer holders do not already
// provide (those hold the size, speed, duration and time-left texts).
class TransferVisuals : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    enum RequestPhase { RequestIdle, Requesting, RequestDone };
    enum UploadPhase { UploadIdle, Uploading, UploadDone };

    // File rows of the selection: an em dash below one byte.
    Q_INVOKABLE static QString rowSizeText(qint64 bytes);

    Q_INVOKABLE static SendButtonLook sendButtonLook(int requestPhase, int uploadPhase, bool hasPeer,
                                                     const QString& peerName, bool selectionEmpty,
                                                     int deviceCount);
    // Icon of a selected file row, by extension.
    Q_INVOKABLE static QString fileRowIcon(const QString& name);
    // Icon and colour of a row in the completion lists: by extension for sent files, by MIME type
    // for received entries.
    Q_INVOKABLE static FileVisual sentFileVisual(const QString& name);
    Q_INVOKABLE static FileVisual receivedEntryVisual(const QString& mimeType);
    // The quoted preview of a text selection: at most 120 characters, else 117 and "...".
    Q_INVOKABLE static QString textPreview(const QString& text);
    // One or two letters for a device badge.
    Q_INVOKABLE static QString initials(const QString& name);
    // A device's colour by its announced index (0..3; out of range is clamped).
    Q_INVOKABLE static QColor deviceColor(int index);
    Q_INVOKABLE static QString platformLabel(const QString& platform);
    Q_INVOKABLE static QString platformIcon(const QString& platform);
    // A fingerprint as lines of `bytesPerLine` bytes, so that a line never breaks inside a byte
    // (shown in a monospace font, the columns line up for comparing). Text that is not of the
    // "AB:CD:…" form comes back as it is.
    Q_INVOKABLE static QString fingerprintBlock(const QString& fingerprint, int bytesPerLine = 8);
    // The headline of a "receiving is off" notice: the cause in plain words, never the system's.
    Q_INVOKABLE static QString receiveOffNotice(const QString& systemError, int port);
    // A device card is the chosen one when both name and address match.
    Q_INVOKABLE static bool isChosen(const QString& name, const QString& address, const QVariant& chosen);
    // "N device nearby" or "N devices nearby" as a catalogue key.
    Q_INVOKABLE static QString devicesNearbyKey(int count);
    // "3 / 7" while several files are received, else "1 / 1".
    Q_INVOKABLE static QString filesFigure(int fileIndex, int totalFiles);
    // Opacity of pulsing dot i (0..2) at pulse value t.
    Q_INVOKABLE static double pulseDotOpacity(double t, int i);
    // Selection summary of the waiting dialog: first and second line.
    Q_INVOKABLE static QVariantMap requestSummary(const QVariant& selection);
    // The incoming offer dialog's header line, content title and icon for the offered entries
    // (maps with "name" and "type"): headerKey/headerArg, titleKey/titleArg or title, icon, isText.
    Q_INVOKABLE static QVariantMap offerSummary(const QVariantList& files);
    // Splits dropped URLs into what the Files or the Folder card would have added.
    Q_INVOKABLE static QVariantMap classifyDrop(const QList<QUrl>& urls);

    // Blue to green as an upload goes from 0 to 1.
    Q_INVOKABLE static QColor progressColor(double progress);
    static QString extensionOf(const QString& name);
};

} // namespace lumaro
