/*
 * Owns the tray icon and its menu between init() and dispose(), and passes clicks on to onShow and
 * onQuit. The callbacks are looked up at each click, so they may be set or replaced after init().
 */
#include "app/shell/win_tray_service.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace lumaro {

WinTrayService& WinTrayService::instance() {
    static auto* tray = new WinTrayService;
    return *tray;
}

WinTrayService::WinTrayService(QObject* parent) : QObject(parent) {}

WinTrayService::~WinTrayService() {
    dispose();
}

void WinTrayService::init() {
    // A repeated call would build a second icon and menu. After dispose() the flag is false again,
    // so init() can rebuild both.
    if (m_initialized) return;
    m_initialized = true;
    m_menu = new QMenu;
    m_showAction = m_menu->addAction(QStringLiteral("Open Lumaro"));
    m_menu->addSeparator();
    m_quitAction = m_menu->addAction(QStringLiteral("Quit"));
    connect(m_showAction, &QAction::triggered, this, [this] {
        if (onShow) onShow();
    });
    connect(m_quitAction, &QAction::triggered, this, [this] {
        if (onQuit) onQuit();
    });

    m_icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/assets/app_icon.ico")), this);
    m_icon->setToolTip(QStringLiteral("Lumaro"));
    // The platform pops the context menu on a right click without raising the window.
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) && onShow)
            onShow();
    });
    m_icon->show();
}

void WinTrayService::dispose() {
    if (!m_initialized) return;
    m_initialized = false;
    if (m_icon) m_icon->hide();
    // The icon goes before the menu it refers to. setContextMenu() takes no ownership, so the menu
    // needs its own delete.
    delete m_icon;
    m_icon = nullptr;
    delete m_menu;
    m_menu = nullptr;
    m_showAction = m_quitAction = nullptr;
}

} // namespace lumaro
