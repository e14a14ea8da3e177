#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

struct NotificationState;

// Wakes the delivery run (`brevant --deliver-notifications`) while the app is closed, at the
// earliest pending request, across reboots and logouts: persistent systemd user units, or
// where the user has no systemd user manager an autostart entry that runs it at login. With
// nothing pending, what was installed is removed.
// What to install is decided and written under the notification file's lock, from the
// requests as they are then, so the app and a delivery run arming at once end with the
// wake-up the latest requests need. Commands run without blocking; what they print goes to
// the log as one line, never to the app's own output.
class SystemWake : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Installs (or removes) the wake-up for the requests as they are now: the first time in
    // a process always, later only when it changed. `done` comes once every command ended.
    void arm(const std::function<void()>& done);
    bool isBusy() const { return m_running > 0; }
    // Ends commands still running (at quit, after waiting for them).
    void abort();

    // When to wake for `state` at `now`: its earliest request, or shortly when requests that
    // came due recently are still waiting (no notification service yet after a login); none
    // when there is nothing to wait for.
    static std::optional<QDateTime> wakeTime(const NotificationState& state, const QDateTime& now);

  private:
    void run(const QStringList& arguments, const std::function<void(const QString& failure)>& next);
    void runAll(QList<QStringList> commands,
                const std::function<void(const QString& failure)>& next);
    void enableTimer(const std::function<void()>& done);
    void removeTimer(const std::function<void()>& done);
    void fallBackToAutostart();
    void logFailure(const QString& failure);

    int m_running = 0;
    bool m_armedOnce = false;
    QString m_lastFailure;
};
