#pragma once

#include "NotificationOutcome.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class DesktopNotifier;
class SystemWake;

// The notification center's work on its own thread, one job at a time: reading and writing
// notifications.json, sending to the desktop and setting the system wake-up, so the window's
// thread never waits for the disk, the file lock, the bus or systemd.
class NotificationWorker : public QObject {
    Q_OBJECT
public:
    // Edits the state; true when it changed something.
    using Change = std::function<bool(NotificationState&)>;

    NotificationWorker();

    // Applies the changes in one write (none: just reads the file).
    void commit(quint64 ticket, const QList<Change>& changes);
    // Takes out what is due at `now` (written before anything is shown), then shows it in the
    // app (`appRunning && foreground`) or on the desktop. What the desktop cannot take goes
    // back to the pending requests.
    void deliver(quint64 ticket, const QDateTime& now, bool appRunning, bool foreground);

    void setSystemWakeEnabled(bool enabled) { m_systemWake = enabled; }
    // Sets the system timer a little later, after a burst of changes.
    void requestRearm();
    // Sets the system wake-up to the earliest pending request now (the first time in a process
    // always; later only when it changed).
    void rearmSystemWake();
    // Calls `done` (on this thread) once no job, desktop call or timer change is in flight.
    void whenIdle(const std::function<void()>& done);
    // Waits here until idle, at most `msecs`, then ends what still runs (at quit).
    void drain(int msecs);

signals:
    void finished(const NotificationOutcome& outcome);
    // From the desktop notifier: a click on one of ours, and how many can still be clicked.
    void activated(const QString& link, const QString& activationToken);
    void clickableChanged(int count);

private:
    void checkIdle();
    bool isIdle() const;

    DesktopNotifier* m_desktop;
    SystemWake* m_wake;
    QTimer* m_rearmTimer;
    bool m_systemWake = false;
    int m_deliveries = 0;
    bool m_rearmAgain = false;
    QList<std::function<void()>> m_idleWaiters;
};
