/*
 * Runs each notification job against notifications.json through NotificationStateFile::update and
 * reports it with a finished signal that carries the job's ticket. Writes that change the file
 * schedule a delayed rearm of the system wake-up. Desktop shows run asynchronously and are counted
 * in m_deliveries. Idle means no desktop call, no rearm timer, no busy wake and no noted rearm,
 * and whenIdle and drain wait for that.
 */
#include "NotificationWorker.h"

#include "DesktopNotifier.h"
#include "NotificationStateFile.h"
#include "SystemWake.h"

#include <QDeadlineTimer>
#include <QEventLoop>

#include <utility>

namespace {
// Changes come in bursts (a launch schedules every habit); the timer is set once after one.
constexpr int rearmDelayMs = 500;
} // namespace

NotificationWorker::NotificationWorker()
    : m_desktop(new DesktopNotifier(this)), m_wake(new SystemWake(this)),
      m_rearmTimer(new QTimer(this))
{
    // Registered so finished can carry an outcome through a queued connection to another thread.
    qRegisterMetaType<NotificationOutcome>();
    m_rearmTimer->setSingleShot(true);
    connect(m_rearmTimer, &QTimer::timeout, this, &NotificationWorker::rearmSystemWake);
    connect(m_desktop, &DesktopNotifier::activated, this, &NotificationWorker::activated);
    connect(m_desktop, &DesktopNotifier::clickableChanged, this,
            &NotificationWorker::clickableChanged);
}

void NotificationWorker::commit(quint64 ticket, const QList<Change>& changes)
{
    NotificationStateFile::Update update;
    if (changes.isEmpty())
        update.state = NotificationStateFile::read();
    else
        update = NotificationStateFile::update([&](NotificationState& state) {
            bool changed = false;
            for (const Change& change : changes)
                changed = change(state) || changed;
            return changed;
        });
    if (update.written)
        requestRearm();
    NotificationOutcome outcome;
    outcome.ticket = ticket;
    outcome.saved = update.saved;
    outcome.state = update.state;
    emit finished(outcome);
}

void NotificationWorker::deliver(quint64 ticket, const QDateTime& now, bool appRunning,
                                 bool foreground)
{
    NotificationOutcome outcome;
    outcome.ticket = ticket;
    outcome.delivery = true;
    const bool inApp = appRunning && foreground;
    // Outside the front app the desktop bus is the only outlet; without it nothing is taken from
    // the file.
    if (!inApp && !DesktopNotifier::busAvailable()) {
        // Nowhere to show anything: it all stays, for the app in front or its next start.
        outcome.state = NotificationStateFile::read();
        outcome.desktopMissing = appRunning && outcome.state.hasDue(now);
        emit finished(outcome);
        return;
    }
    QList<NotificationRequest> due;
    const NotificationStateFile::Update update =
        NotificationStateFile::update([&](NotificationState& state) {
            due = state.takeDue(now);
            return !due.isEmpty();
        });
    outcome.saved = update.saved;
    outcome.state = update.state;
    // Shown only once it is out of the file for good: a crash or kill from here on loses a
    // notification rather than showing it twice.
    if (!update.written)
        due.clear();
    else
        requestRearm();
    // In the app, due requests go back in presentInApp for the window to show; when nothing is due
    // there is no desktop call.
    if (inApp || due.isEmpty()) {
        outcome.presentInApp = due;
        emit finished(outcome);
        return;
    }
    // Counted until the callback runs, so isIdle waits for the desktop's answer.
    ++m_deliveries;
    m_desktop->show(
        due, [this, outcome, due, appRunning](const QList<NotificationRequest>& notShown) mutable {
            if (!notShown.isEmpty()) {
                const NotificationStateFile::Update back =
                    NotificationStateFile::update([&](NotificationState& state) {
                        bool restored = false;
                        for (const NotificationRequest& request : notShown)
                            restored = state.restore(request) || restored;
                        return restored;
                    });
                outcome.state = back.state;
                outcome.desktopMissing = appRunning;
                if (back.written)
                    requestRearm();
            }
            // Example: due [A, B, C] with B not shown gives shownOnDesktop [A, C].
            for (const NotificationRequest& request : std::as_const(due))
                if (!notShown.contains(request))
                    outcome.shownOnDesktop << request;
            --m_deliveries;
            emit finished(outcome);
            checkIdle();
        });
}

void NotificationWorker::requestRearm()
{
    // An active timer is not restarted, so a burst of changes is acted on at most 500 ms after its
    // first change.
    if (m_systemWake && !m_rearmTimer->isActive())
        m_rearmTimer->start(rearmDelayMs);
}

void NotificationWorker::rearmSystemWake()
{
    m_rearmTimer->stop();
    // While an arm is running, one more is noted and run from its callback, so the last change is
    // not lost.
    if (m_wake->isBusy()) {
        m_rearmAgain = true;
        return;
    }
    m_wake->arm([this] {
        if (m_rearmAgain) {
            m_rearmAgain = false;
            rearmSystemWake();
            return;
        }
        checkIdle();
    });
}

bool NotificationWorker::isIdle() const
{
    return m_deliveries == 0 && !m_wake->isBusy() && !m_rearmTimer->isActive() && !m_rearmAgain;
}

void NotificationWorker::whenIdle(const std::function<void()>& done)
{
    m_idleWaiters << done;
    // A timer change waiting for more changes is made now: nobody waits for it otherwise.
    if (m_rearmTimer->isActive())
        rearmSystemWake();
    checkIdle();
}

void NotificationWorker::checkIdle()
{
    if (!isIdle() || m_idleWaiters.isEmpty())
        return;
    // The list is emptied before the calls, so waiters added while these run go into the fresh
    // list instead of being wiped.
    const QList<std::function<void()>> waiters = std::exchange(m_idleWaiters, {});
    for (const auto& waiter : waiters)
        waiter();
}

void NotificationWorker::drain(int msecs)
{
    if (m_rearmTimer->isActive())
        rearmSystemWake();
    if (!isIdle()) {
        QEventLoop loop;
        const QDeadlineTimer deadline(msecs);
        QTimer poll;
        // Polled every 10 ms, since idleness has no signal of its own; the loop keeps this
        // thread's events, such as desktop replies, flowing meanwhile.
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (isIdle() || deadline.hasExpired())
                loop.quit();
        });
        poll.start(10);
        loop.exec();
    }
    checkIdle();
    // Whatever still runs after the wait is stopped: the pending timer and any wake-up call in
    // progress.
    m_rearmTimer->stop();
    m_wake->abort();
}
