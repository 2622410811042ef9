#pragma once

#include <functional>
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace lumaro {

// The floating progress pill of a minimised multi-peer send: one per process, drawn by the root
// view above every page. It shows nothing until it has content.
class SendProgressOverlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool hasContent READ hasContent NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(QString initials READ initials NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(int generation READ generation NOTIFY changed)
public:
    static SendProgressOverlay* instance();
    // QML singleton factory: the process-wide pill.
    static SendProgressOverlay* create(QQmlEngine*, QJSEngine*);

    // Removes a pill already shown and shows a new one; `onTap` is remembered.
    void show(std::function<void()> onTap);
    void update(const QColor& color, const QString& initials, double progress);
    // Changes the progress of a pill that has content.
    void updateProgress(double progress);
    // Removes the pill, clears its content and forgets onTap.
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void tap();

    bool shown() const { return m_shown; }
    bool hasContent() const { return m_hasContent; }
    QColor color() const { return m_color; }
    QString initials() const { return m_initials; }
    double progress() const { return m_progress; }
    // Changes each time a new pill is shown (the view puts it back at its start place).
    int generation() const { return m_generation; }

Q_SIGNALS:
    void changed();

private:
    explicit SendProgressOverlay(QObject* parent = nullptr);

    bool m_shown = false;
    bool m_hasContent = false;
    QColor m_color;
    QString m_initials;
    double m_progress = 0;
    int m_generation = 0;
    std::function<void()> m_onTap;
};

} // namespace lumaro
