#pragma once

#include <functional>
#include <QString>

namespace lumaro {

// The desktop's notification facility (the app shows tray balloons). Implementations may throw
// or fail silently: callers ignore every failure.
class ToastPresenter {
public:
    virtual ~ToastPresenter() = default;
    // Shows a toast. onClick, when set, runs if the user clicks this toast.
    virtual void show(int id, const QString& title, const QString& body, std::function<void()> onClick) = 0;
    // Withdraws the toast with that id if it is still shown; unknown ids are ignored.
    virtual void cancel(int id) = 0;
};

} // namespace lumaro
