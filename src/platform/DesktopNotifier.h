#pragma once

struct NotificationRequest;

// Shows a notification through the desktop's notification service (freedesktop
// Notifications over the session D-Bus).
class DesktopNotifier {
public:
    // False when there is no session bus or no notification service answered.
    static bool show(const NotificationRequest& request);
};
