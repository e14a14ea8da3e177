#pragma once

#include <QString>

class QWindow;

// Brings a window to the front and gives it the focus. Wayland compositors hand the focus only
// to a window that brings an activation token from whoever asked (a launcher, a notification);
// without one the window may only be marked as wanting attention.
class WindowActivation {
public:
    static void bringForward(QWindow* window, const QString& activationToken = {});
};
