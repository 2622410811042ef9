#pragma once

#include <functional>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <QQuickWindow>

namespace lumaro {

class GeneralPrefsNotifier;

// What the window's close button does, decided from the two close preferences.
class WindowCloseController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum class Action { Hide, Quit, Ask };
    Q_ENUM(Action)
    static Action decide(bool confirmBeforeClose, bool minimizeToTray);

    // No default constructor: QML must take the one instance through create(), which start-up
    // has given the window and the quit path.
    explicit WindowCloseController(QObject* parent);
    static WindowCloseController* instance();
    static WindowCloseController* create(QQmlEngine*, QJSEngine*);

    void setWindow(QQuickWindow* window) { m_window = window; }
    void setPrefs(GeneralPrefsNotifier* prefs) { m_prefs = prefs; }
    // Runs before the window goes away on quit (update service, tray).
    void setQuitHook(std::function<void()> hook) { m_quitHook = std::move(hook); }
    // Whether a view can show the confirmation dialog; without one the window is destroyed.
    void setDialogHost(std::function<bool()> hasHost) { m_hasDialogHost = std::move(hasHost); }
    // Ends the process once the window is gone (tests observe it instead).
    void setExit(std::function<void()> exit) { m_exit = std::move(exit); }

    Q_INVOKABLE void onWindowClose();
    // The dialog's answer: "minimize", "close", "cancel" or "" (dismissed).
    Q_INVOKABLE void onDialogResult(const QString& result);
    void hideWindow();
    Q_INVOKABLE void quit();

Q_SIGNALS:
    // The view shows the close confirmation with the current minimise-to-tray value (false
    // while no tray exists).
    void confirmRequested(bool minimizeToTray);
    void windowHidden();
    void quitting();

private:
    void destroyWindow();
    QPointer<QQuickWindow> m_window;
    GeneralPrefsNotifier* m_prefs = nullptr;
    std::function<void()> m_quitHook;
    std::function<bool()> m_hasDialogHost;
    std::function<void()> m_exit;
};

// State and texts of the close confirmation dialog.
class CloseConfirmModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool minimizeOnOpen READ minimizeOnOpen WRITE setMinimizeOnOpen NOTIFY changed)
    Q_PROPERTY(bool minimize READ minimize WRITE setMinimize NOTIFY changed)
    Q_PROPERTY(bool dontAsk READ dontAsk WRITE setDontAsk NOTIFY changed)
    Q_PROPERTY(bool showMinimizeRow READ showMinimizeRow NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QString confirmLabel READ confirmLabel NOTIFY changed)
    Q_PROPERTY(bool confirmDestructive READ confirmDestructive NOTIFY changed)
    Q_PROPERTY(QString dontAskHint READ dontAskHint CONSTANT)
public:
    explicit CloseConfirmModel(QObject* parent = nullptr);
    // Callbacks that store the two preferences (the app wires them to the general prefs).
    std::function<void()> onMinimizeToTrayOn;
    std::function<void()> onConfirmBeforeCloseOff;

    bool minimizeOnOpen() const { return m_minimizeOnOpen; }
    void setMinimizeOnOpen(bool v);
    bool minimize() const { return m_minimize; }
    void setMinimize(bool v);
    bool dontAsk() const { return m_dontAsk; }
    void setDontAsk(bool v);
    // Offered only where a tray exists to minimise into.
    bool showMinimizeRow() const;
    QString title() const;
    QString body() const;
    QString confirmLabel() const;
    bool confirmDestructive() const { return !m_minimize; }
    QString dontAskHint() const;
    Q_INVOKABLE void toggleMinimize() { setMinimize(!m_minimize); }
    Q_INVOKABLE void toggleDontAsk() { setDontAsk(!m_dontAsk); }
    // The confirm button: stores "don't ask" when set, then answers "minimize" or "close".
    Q_INVOKABLE QString confirm();

Q_SIGNALS:
    void changed();

private:
    bool m_minimizeOnOpen = false;
    bool m_minimize = false;
    bool m_dontAsk = false;
};

} // namespace lumaro
