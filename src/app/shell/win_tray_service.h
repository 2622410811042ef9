#pragma once

#include <functional>
#include <QObject>
#include <QPointer>

class QMenu;
class QSystemTrayIcon;
class QAction;

namespace lumaro {

// The system-tray icon with its "Open Lumaro" / "Quit" menu.
class WinTrayService : public QObject {
    Q_OBJECT
public:
    static WinTrayService& instance();
    explicit WinTrayService(QObject* parent = nullptr);
    ~WinTrayService() override;

    void init();
    void dispose();
    bool isInitialized() const { return m_initialized; }

    // Set by start-up; clicks before that do nothing.
    std::function<void()> onShow;
    std::function<void()> onQuit;

    QSystemTrayIcon* icon() const { return m_icon; }
    QAction* showAction() const { return m_showAction; }
    QAction* quitAction() const { return m_quitAction; }

private:
    bool m_initialized = false;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_showAction = nullptr;
    QAction* m_quitAction = nullptr;
};

} // namespace lumaro
