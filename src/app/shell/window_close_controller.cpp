/*
 * Turns a click on the window's close button into hiding, quitting or asking, and holds the state
 * of the dialog that asks. onWindowClose() reads the preferences and either acts at once or emits
 * confirmRequested. The dialog's model answers with a string from confirm(), which
 * onDialogResult() maps back to hiding or quitting. Quitting announces itself, runs the quit hook,
 * closes the window and then ends the process.
 */
#include "app/shell/window_close_controller.h"

#include "app/app_state.h"
#include "app/platform/platform_info.h"
#include "core/settings/preference_holders.h"
#include "core/util/log_categories.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJSEngine>
#include <QQuickWindow>

namespace lumaro {

// Asking wins over the tray preference: (true, true) gives Ask, (false, true) Hide and (false,
// false) Quit.
WindowCloseController::Action WindowCloseController::decide(bool confirmBeforeClose, bool minimizeToTray) {
    if (confirmBeforeClose) return Action::Ask;
    return minimizeToTray ? Action::Hide : Action::Quit;
}

WindowCloseController::WindowCloseController(QObject* parent) : QObject(parent) {}

WindowCloseController* WindowCloseController::instance() {
    static auto* controller = new WindowCloseController(nullptr);
    return controller;
}

WindowCloseController* WindowCloseController::create(QQmlEngine*, QJSEngine*) {
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

void WindowCloseController::onWindowClose() {
    try {
        GeneralPrefsNotifier* prefs = m_prefs;
        // Preferences handed in through setPrefs() win over the global state; with neither, the
        // defaults of GeneralPrefs decide.
        if (!prefs && AppState::global()) prefs = AppState::global()->generalPrefs();
        const GeneralPrefs p = prefs ? prefs->state() : GeneralPrefs{};
        // Without a tray a hidden window could never be brought back: the preference waits.
        const bool toTray = p.minimizeToTray && PlatformInfo::instance()->trayAvailable();
        // With confirmation off and minimising on but no tray, toTray is false and the result is
        // Quit.
        switch (decide(p.confirmBeforeClose, toTray)) {
        case Action::Hide:
            hideWindow();
            return;
        case Action::Quit:
            quit();
            return;
        case Action::Ask:
            // Only a host check that is set and answers false skips the question; with no check
            // set, the signal is emitted.
            if (m_hasDialogHost && !m_hasDialogHost()) {
                destroyWindow();
                return;
            }
            Q_EMIT confirmRequested(toTray);
            return;
        }
    } catch (const std::exception& e) {
        qCWarning(lcApp).noquote() << "onWindowClose failed:" << e.what();
        destroyWindow();
    }
}

// Any other answer, such as "cancel" or an empty string, leaves the window as it is.
void WindowCloseController::onDialogResult(const QString& result) {
    if (result == QLatin1String("minimize"))
        hideWindow();
    else if (result == QLatin1String("close"))
        quit();
}

void WindowCloseController::hideWindow() {
    // The tray went away while the dialog was open: the taskbar keeps the window reachable.
    if (m_window && !PlatformInfo::instance()->trayAvailable())
        m_window->showMinimized();
    else if (m_window)
        m_window->hide();
    Q_EMIT windowHidden();
}

// The signal and the hook come first, while the window still exists and the event loop has not
// been told to end.
void WindowCloseController::quit() {
    Q_EMIT quitting();
    if (m_quitHook) m_quitHook();
    destroyWindow();
}

void WindowCloseController::destroyWindow() {
    if (m_window) m_window->close();
    if (m_exit)
        m_exit();
    else
        QCoreApplication::quit();
}

// These defaults write to the global preferences and do nothing while no global state exists. Both
// are public and can be replaced after construction.
CloseConfirmModel::CloseConfirmModel(QObject* parent) : QObject(parent) {
    onMinimizeToTrayOn = [] {
        if (auto* s = AppState::global()) s->generalPrefs()->setMinimizeToTray(true);
    };
    onConfirmBeforeCloseOff = [] {
        if (auto* s = AppState::global()) s->generalPrefs()->setConfirmBeforeClose(false);
    };
}

// Hidden when the dialog opened with minimising already on, since the row would have nothing to
// offer.
bool CloseConfirmModel::showMinimizeRow() const {
    return !m_minimizeOnOpen && PlatformInfo::instance()->trayAvailable();
}

// Sets the choice directly rather than through setMinimize(), so opening the dialog stores no
// preference.
void CloseConfirmModel::setMinimizeOnOpen(bool v) {
    m_minimizeOnOpen = v;
    m_minimize = v;
    Q_EMIT changed();
}

// Only switching on is stored; switching off changes this dialog's answer and leaves the saved
// preference alone.
void CloseConfirmModel::setMinimize(bool v) {
    if (v == m_minimize) return;
    m_minimize = v;
    // Turning it on stores the preference at once, even if the dialog is then cancelled.
    if (v && onMinimizeToTrayOn) onMinimizeToTrayOn();
    Q_EMIT changed();
}

void CloseConfirmModel::setDontAsk(bool v) {
    if (v == m_dontAsk) return;
    m_dontAsk = v;
    Q_EMIT changed();
}

QString CloseConfirmModel::title() const {
    return m_minimize ? QStringLiteral("Minimize Lumaro?") : QStringLiteral("Close Lumaro?");
}

QString CloseConfirmModel::body() const {
    return m_minimize
               ? QStringLiteral("Lumaro will minimize to the system tray and keep running in the background.")
               : QStringLiteral("Lumaro will quit completely. Any active transfers will be interrupted.");
}

QString CloseConfirmModel::confirmLabel() const {
    return m_minimize ? QStringLiteral("Minimize") : QStringLiteral("Close");
}

QString CloseConfirmModel::dontAskHint() const {
    return QStringLiteral("Re-enable in Settings → General → Confirm Before Closing");
}

// The two strings must match those compared in onDialogResult(). With minimising on and "don't
// ask" set, confirmation is switched off and "minimize" returned.
QString CloseConfirmModel::confirm() {
    if (m_dontAsk && onConfirmBeforeCloseOff) onConfirmBeforeCloseOff();
    return m_minimize ? QStringLiteral("minimize") : QStringLiteral("close");
}

} // namespace lumaro
