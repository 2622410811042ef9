#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumaro {

// Typographic choices that depend on the interface language.
class Typography : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // Factor for the letter spacing of captions: 0 for scripts whose letters join (Arabic) or
    // hang from a shared line or stack (Bengali, Devanagari, Thai), where spacing breaks shaping.
    Q_INVOKABLE static double captionTracking(const QString& languageCode);
    // Whether the language reads right to left (Arabic, Persian, Hebrew, Urdu): the window
    // mirrors its layout for it.
    Q_INVOKABLE static bool isRightToLeft(const QString& languageCode);
};

} // namespace lumaro
