#include "app/platform/tray_toast_presenter.h"

#include "app/shell/win_tray_service.h"

#include <QSystemTrayIcon>

namespace lumaro {

TrayToastPresenter::TrayToastPresenter(QObject* parent) : QObject(parent) {}

void TrayToastPresenter::connectIcon() {
    QSystemTrayIcon* icon = WinTrayService::instance().icon();
    if (m_connected || !icon) return;
    m_connected = true;
    connect(icon, &QSystemTrayIcon::messageClicked, this, [this] {
        auto click = m_onClick;
        if (click) click();
    });
    connect(icon, &QObject::destroyed, this, [this] { m_connected = false; });
}

void TrayToastPresenter::show(int id, const QString& title, const QString& body,
                              std::function<void()> onClick) {
    QSystemTrayIcon* icon = WinTrayService::instance().icon();
    if (!icon) return;
    connectIcon();
    // A balloon replaces the previous one, so only the latest click action can apply.
    m_currentId = id;
    m_onClick = std::move(onClick);
    icon->showMessage(title, body, QIcon(QStringLiteral(":/assets/app_icon.png")), 8000);
}

void TrayToastPresenter::cancel(int id) {
    if (id != m_currentId) return;
    m_onClick = {};
    // An empty message closes the balloon where the platform supports it.
    if (QSystemTrayIcon* icon = WinTrayService::instance().icon())
        icon->showMessage(QString(), QString(), QSystemTrayIcon::NoIcon, 1);
}

} // namespace lumaro
