#pragma once

#include <functional>

class QQuickWindow;

// Waits until a window shows what it was asked to: no sheet or alert still sliding in, no
// navigation stack between pages, no view still loading, a frame drawn after that, and the
// accessible objects following the layers as they are now.
class SettledWindow {
public:
    // False when the window did not settle within `deadlineMs`. `unchanged`, when given, says
    // after each frame whether what the caller looks at stayed as it was (a fade has ended).
    static bool wait(QQuickWindow* window, int deadlineMs, const std::function<bool()>& unchanged = {});

private:
    static bool isMoving(const QQuickWindow* window);
};
