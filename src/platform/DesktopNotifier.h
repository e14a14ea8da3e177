#pragma once

#include "NotificationRequest.h"

#include <QList>
#include <QObject>

#include <functional>

// Shows notifications through the desktop's notification service (freedesktop Notifications
// on the session D-Bus) without waiting for the service: a call that reached the bus counts
// as shown, however late the service answers. Used off the window's thread.
class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // True when there is a session bus to send to (the first call connects to it).
    static bool busAvailable();
    // Sends one call per request; once the bus has routed them all, `done` gets back those
    // nobody could take (no bus, no notification service).
    void show(const QList<NotificationRequest>& requests,
              const std::function<void(const QList<NotificationRequest>& notShown)>& done);
};
