#include "WindowActivation.h"

#include <QGuiApplication>
#include <QWindow>

void WindowActivation::bringForward(QWindow* window, const QString& activationToken)
{
    if (!window)
        return;
    // Out of the task bar, but a maximised window stays maximised (show() would not).
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->setVisible(true);
    window->raise();
    // Qt 6.4's xdg-shell takes the token from XDG_ACTIVATION_TOKEN when asked to activate and
    // offers no other way in; it is put there only for this call, so no later activation or
    // child process uses it again.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland && !activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toLatin1());
    window->requestActivate();
    if (wayland)
        qunsetenv("XDG_ACTIVATION_TOKEN");
}
