#pragma once

#include "Error.h"
#include "NotificationRequest.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// Local notifications: the user's permission, the pending requests and their delivery.
// Both live in the shared container, so requests survive a restart and a small delivery run
// of the app (started by a systemd user timer) can show them while the app is closed.
// A request is taken out of the pending list before it is shown, so it is never shown twice;
// one that cannot be shown anywhere stays pending until the app next starts.
class UserNotificationCenter : public QObject {
    Q_OBJECT
public:
    enum class AuthorizationStatus { notDetermined, denied, authorized };
    Q_ENUM(AuthorizationStatus)

    static UserNotificationCenter& current();
    static void resetForTesting();

    // Both answer later, on the event loop, as a notification service does.
    void getNotificationSettings(const std::function<void(AuthorizationStatus)>& answer);
    void requestAuthorization(const std::function<void(bool granted, std::optional<Error>)>& answer);
    AuthorizationStatus authorizationStatus() const;
    void setAuthorizationStatus(AuthorizationStatus status);

    // Adds or replaces (same identifier) a request.
    void add(const NotificationRequest& request,
             const std::function<void(std::optional<Error>)>& completion = {});
    void removePendingNotificationRequests(const QStringList& identifiers);
    QList<NotificationRequest> pendingNotificationRequests() const;

    // Shows every request that is due. With the app running, `foreground` decides between the
    // in-app banner (willPresentNotification) and the desktop; without it (the delivery run),
    // what the desktop cannot show stays pending.
    int deliverDueNotifications(bool appRunning, bool foreground);
    // Starts in-process delivery for a running app: due requests now, later ones on time.
    void start();
    void setApplicationActive(bool active);
    // Lets a systemd user timer start the delivery run while the app is closed (off in tests).
    void setSystemWakeEnabled(bool enabled) { m_systemWake = enabled; }
    // Sets the systemd user timer to the earliest pending request (or removes it).
    void rearmSystemWake();

    static QString stateFilePath();

signals:
    // A request became due while the app is in the foreground: show it in the app.
    void willPresentNotification(const NotificationRequest& request);
    // Every delivery, for diagnostics and tests.
    void delivered(const NotificationRequest& request, bool inApp);

private:
    UserNotificationCenter();
    struct State;
    State load() const;
    bool save(const State& state) const;
    void changed();
    void armInProcessTimer();

    QTimer m_timer;
    bool m_started = false;
    bool m_active = false;
    bool m_systemWake = false;
    bool m_wakePending = false;
};
