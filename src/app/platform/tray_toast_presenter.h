#pragma once

#include "core/notify/toast_presenter.h"

#include <functional>
#include <QObject>

namespace lumaro {

// Desktop toasts as balloon messages of the tray icon; a click on the latest one runs its action.
class TrayToastPresenter : public QObject, public ToastPresenter {
    Q_OBJECT
public:
    explicit TrayToastPresenter(QObject* parent = nullptr);
    void show(int id, const QString& title, const QString& body, std::function<void()> onClick) override;
    void cancel(int id) override;

private:
    void connectIcon();
    int m_currentId = 0;
    std::function<void()> m_onClick;
    bool m_connected = false;
};

} // namespace lumaro
