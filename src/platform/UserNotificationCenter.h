#pragma once

#include "Error.h"
#include "NotificationRequest.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

class NotificationWorker;
class QThread;
struct NotificationOutcome;
struct NotificationState;

// Local notifications: the user's permission, the pending requests and their delivery.
// Both live in the shared container, so requests survive a restart and a small delivery run
// of the app (started by a systemd user timer, or at login) can show them while the app is
// closed.
// A request is taken out of the pending list, and that written, before it is shown, so it is
// never shown twice; one that cannot be shown anywhere stays pending, in a running app until
// its window is in front, else until the app next starts.
// Changes are kept here and written in one go per burst by a worker thread; the window's
// thread never touches the file, the bus or systemd.
class UserNotificationCenter : public QObject {
    Q_OBJECT
public:
    enum class AuthorizationStatus { notDetermined, denied, authorized };
    Q_ENUM(AuthorizationStatus)

    static UserNotificationCenter& current();
    // Writes what is left, waits (bounded) for the work in flight and ends the worker.
    static void shutdown();
    static void resetForTesting() { shutdown(); }
    ~UserNotificationCenter() override;

    // Both answer later, on the event loop, as a notification service does.
    void getNotificationSettings(const std::function<void(AuthorizationStatus)>& answer);
    void
    requestAuthorization(const std::function<void(bool granted, std::optional<Error>)>& answer);
    // Waits for the file once, if it was not read yet.
    AuthorizationStatus authorizationStatus() const;
    // Holds the permission's answers back, and with them the scheduling that waits for them,
    // until released: the app lets them through after its first frame.
    void holdAnswers(bool held);
    void setAuthorizationStatus(AuthorizationStatus status);

    // Adds or replaces (same identifier) a request; `completion` hears once it is written.
    void add(const NotificationRequest& request,
             const std::function<void(std::optional<Error>)>& completion = {});
    void removePendingNotificationRequests(const QStringList& identifiers);
    void removeAllPendingNotificationRequests();
    // The requests as the file holds them once every change so far is written. Waits for
    // the worker: for tests and diagnostics, not for the window's thread.
    QList<NotificationRequest> pendingNotificationRequests();
    // Waits until every change so far is written.
    void sync();

    // Shows every request that is due. With the app running, `foreground` decides between the
    // in-app banner (willPresentNotification) and the desktop; what the desktop cannot show
    // stays pending. Ends with deliveryFinished.
    void deliverDueNotifications(bool appRunning, bool foreground);
    // Starts in-process delivery for a running app: due requests now, later ones on time.
    void start();
    void setApplicationActive(bool active);
    // Lets the system wake-up start the delivery run while the app is closed (off in tests).
    void setSystemWakeEnabled(bool enabled);
    // Sets the system wake-up to the earliest pending request (or removes it).
    void rearmSystemWake();
    // Calls `done` once nothing is written, sent or set any more.
    void whenIdle(const std::function<void()>& done);
    // Notifications shown on the desktop that a click may still open (neither closed nor
    // clicked yet).
    int clickableOnDesktop() const { return m_clickable; }

    static QString stateFilePath();

signals:
    // A request became due while the app is in the foreground: show it in the app.
    void willPresentNotification(const NotificationRequest& request);
    // Every delivery, for diagnostics and tests.
    void delivered(const NotificationRequest& request, bool inApp);
    void deliveryFinished(int shown);
    // A notification shown on the desktop was clicked: open its link, and raise the window
    // with the desktop's token when there is one.
    void notificationActivated(const QUrl& link, const QString& activationToken);
    void clickableOnDesktopChanged(int count);

private:
    using Change = std::function<bool(NotificationState&)>;
    // Hears whether the change it came with was written.
    using Completion = std::function<void(bool saved)>;

    UserNotificationCenter();
    void change(const Change& edit, const Completion& completion = {});
    void flush();
    void apply(const NotificationOutcome& outcome);
    void whenLoaded(const std::function<void()>& then);
    void armInProcessTimer();

    QThread* m_thread;
    NotificationWorker* m_worker;
    QTimer m_timer;
    QTimer m_flushTimer;
    quint64 m_ticket = 0;
    int m_deliveries = 0;
    QList<Change> m_changes;
    QList<Completion> m_completions;
    QHash<quint64, QList<Completion>> m_waitingForWrite;
    QList<std::function<void()>> m_waitingForLoad;
    bool m_loaded = false;
    bool m_answersHeld = false;
    bool m_authorizationChanged = false;
    AuthorizationStatus m_authorization = AuthorizationStatus::notDetermined;
    QList<NotificationRequest> m_pending;
    bool m_started = false;
    bool m_active = false;
    bool m_waitingForWindow = false;
    bool m_deliveryStuck = false;
    int m_clickable = 0;
};
