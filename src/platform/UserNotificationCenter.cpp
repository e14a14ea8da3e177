/*
 * Keeps the window thread's view of notification state and hands all file, desktop and wake-up
 * work to a NotificationWorker on its own thread. Edits are queued as Change functions and sent
 * together once per event-loop turn. Each commit or delivery carries a ticket, so completions
 * filed in m_waitingForWrite hear the result of their own write. The worker's finished signal
 * reaches apply, which marks the state loaded, releases answers queued by whenLoaded, emits the
 * delivery signals and re-arms the single-shot timer for the next due request.
 */
#include "UserNotificationCenter.h"

#include "Clock.h"
#include "NotificationOutcome.h"
#include "NotificationStateFile.h"
#include "NotificationWorker.h"

#include <QThread>

#include <algorithm>
#include <memory>
#include <utility>

namespace {
// Created on first use by current() and destroyed by shutdown(). Its destructor flushes and joins
// the worker; a later current() builds a fresh instance that loads again.
std::unique_ptr<UserNotificationCenter> instance;

// At quit, the wait for a write, a desktop call or a timer change still in flight.
constexpr int shutdownWaitMs = 5000;
// A delivery that could not write its change is tried again after this long, not at once.
constexpr int retryMs = 60000;
// Timers run at most a day ahead; the next one looks again.
constexpr qint64 longestWaitMs = 86400000;
} // namespace

UserNotificationCenter& UserNotificationCenter::current()
{
    if (!instance)
        instance.reset(new UserNotificationCenter);
    return *instance;
}

void UserNotificationCenter::shutdown()
{
    instance.reset();
}

// The worker has no parent so that it can move to m_thread; the destructor deletes it on that
// thread.
UserNotificationCenter::UserNotificationCenter()
    : m_thread(new QThread), m_worker(new NotificationWorker)
{
    m_thread->setObjectName(QStringLiteral("notifications"));
    m_worker->moveToThread(m_thread);
    // The worker lives on another thread, so these connections are queued and the handlers run on
    // this object's thread.
    connect(m_worker, &NotificationWorker::finished, this, &UserNotificationCenter::apply);
    connect(m_worker, &NotificationWorker::activated, this,
            [this](const QString& link, const QString& token) {
                // StrictMode leaves a malformed link invalid rather than repairing it.
                emit notificationActivated(QUrl(link, QUrl::StrictMode), token);
            });
    connect(m_worker, &NotificationWorker::clickableChanged, this, [this](int count) {
        m_clickable = count;
        emit clickableOnDesktopChanged(count);
    });
    m_thread->start();

    m_timer.setSingleShot(true);
    // A coarse timer may fire a little early; a goal's notification is never early.
    m_timer.setTimerType(Qt::PreciseTimer);
    // Each timeout is a running-app delivery, foreground or not as m_active is at that moment.
    connect(&m_timer, &QTimer::timeout, this, [this] { deliverDueNotifications(true, m_active); });
    m_flushTimer.setSingleShot(true);
    // Interval zero fires on the next turn of the event loop, after the current burst of change()
    // calls.
    m_flushTimer.setInterval(0);
    connect(&m_flushTimer, &QTimer::timeout, this, &UserNotificationCenter::flush);

    // The first read runs on the worker while the window is being built.
    const quint64 ticket = ++m_ticket;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, ticket] { worker->commit(ticket, {}); },
        Qt::QueuedConnection);
}

UserNotificationCenter::~UserNotificationCenter()
{
    // Queued changes go first, so they are committed before the drain that follows them on the
    // worker.
    flush();
    // Blocks this thread until the worker has drained and deleted itself on its own thread; only
    // then is the thread stopped and joined.
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker] {
            worker->drain(shutdownWaitMs);
            delete worker;
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

QString UserNotificationCenter::stateFilePath()
{
    return NotificationStateFile::path();
}

void UserNotificationCenter::whenLoaded(const std::function<void()>& then)
{
    // Before the first load, or while answers are held, the callback waits in m_waitingForLoad.
    // Even when it can run, it is queued and never runs inside this call.
    if (m_loaded && !m_answersHeld)
        QMetaObject::invokeMethod(this, then, Qt::QueuedConnection);
    else
        m_waitingForLoad << then;
}

void UserNotificationCenter::holdAnswers(bool held)
{
    m_answersHeld = held;
    // Released callbacks run only once loaded; until then, apply runs them itself when the first
    // outcome arrives.
    if (!held && m_loaded) {
        for (const auto& then : std::exchange(m_waitingForLoad, {}))
            QMetaObject::invokeMethod(this, then, Qt::QueuedConnection);
    }
}

void UserNotificationCenter::getNotificationSettings(
    const std::function<void(AuthorizationStatus)>& answer)
{
    whenLoaded([this, answer] { answer(m_authorization); });
}

void UserNotificationCenter::requestAuthorization(
    const std::function<void(bool, std::optional<Error>)>& answer)
{
    whenLoaded([this, answer] {
        // The desktop asks nothing more; only a user who said no stays at no.
        if (m_authorization != AuthorizationStatus::denied)
            setAuthorizationStatus(AuthorizationStatus::authorized);
        answer(m_authorization == AuthorizationStatus::authorized, std::nullopt);
    });
}

UserNotificationCenter::AuthorizationStatus UserNotificationCenter::authorizationStatus() const
{
    // A local change wins even before loading, since setAuthorizationStatus has already stored it.
    if (m_loaded || m_authorizationChanged)
        return m_authorization;
    AuthorizationStatus status = AuthorizationStatus::notDetermined;
    // Otherwise the file is read on the worker while this thread waits.
    QMetaObject::invokeMethod(
        m_worker, [&status] { status = NotificationStateFile::read().authorization; },
        Qt::BlockingQueuedConnection);
    return status;
}

void UserNotificationCenter::setAuthorizationStatus(AuthorizationStatus status)
{
    m_authorization = status;
    // Marks the value as the caller's, so the first load in apply keeps it instead of the file's.
    m_authorizationChanged = true;
    change([status](NotificationState& state) {
        if (state.authorization == status)
            return false;
        state.authorization = status;
        return true;
    });
}

void UserNotificationCenter::add(const NotificationRequest& request,
                                 const std::function<void(std::optional<Error>)>& completion)
{
    Completion written;
    if (completion) {
        // The caller hears nullopt when the write succeeded, else an Error with code 1 carrying
        // the identifier. Without a completion, nothing is tracked.
        written = [completion, identifier = request.identifier](bool saved) {
            std::optional<Error> error;
            if (!saved) {
                error = Error{QStringLiteral("UserNotifications"),
                              1,
                              QStringLiteral("The notification could not be stored"),
                              {{QStringLiteral("identifier"), identifier}}};
            }
            completion(error);
        };
    }
    change(
        [request](NotificationState& state) {
            // Always reports a change, even when a request replaces an identical one.
            state.add(request);
            return true;
        },
        written);
}

void UserNotificationCenter::removePendingNotificationRequests(const QStringList& identifiers)
{
    // A change only when at least one identifier matched.
    change([identifiers](NotificationState& state) { return state.remove(identifiers) > 0; });
}

void UserNotificationCenter::removeAllPendingNotificationRequests()
{
    // Empties the list; a list that was already empty is no change.
    change([](NotificationState& state) { return !std::exchange(state.pending, {}).isEmpty(); });
}

void UserNotificationCenter::change(const Change& edit, const Completion& completion)
{
    m_changes << edit;
    if (completion)
        m_completions << completion;
    // Everything changed in this turn of the event loop is written at once.
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void UserNotificationCenter::flush()
{
    m_flushTimer.stop();
    if (m_changes.isEmpty())
        return;
    // Completions are filed under this ticket only when there are any; apply's take() then finds
    // nothing for the other tickets.
    const quint64 ticket = ++m_ticket;
    if (!m_completions.isEmpty())
        m_waitingForWrite.insert(ticket, std::exchange(m_completions, {}));
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, ticket, changes = std::exchange(m_changes, {})] {
            worker->commit(ticket, changes);
        },
        Qt::QueuedConnection);
}

QList<NotificationRequest> UserNotificationCenter::pendingNotificationRequests()
{
    // Flushed first, so the read queued behind the commit sees this process's changes.
    flush();
    QList<NotificationRequest> pending;
    QMetaObject::invokeMethod(
        m_worker, [&pending] { pending = NotificationStateFile::read().pending; },
        Qt::BlockingQueuedConnection);
    return pending;
}

void UserNotificationCenter::sync()
{
    flush();
    // A blocking empty call returns once the worker has handled everything queued before it, the
    // commit just sent included.
    QMetaObject::invokeMethod(
        m_worker, [] {}, Qt::BlockingQueuedConnection);
}

void UserNotificationCenter::deliverDueNotifications(bool appRunning, bool foreground)
{
    flush();
    // Counted so that armInProcessTimer leaves the timer alone until this delivery's outcome
    // arrives.
    ++m_deliveries;
    const quint64 ticket = ++m_ticket;
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, ticket, now = Clock::now(), appRunning, foreground] {
            worker->deliver(ticket, now, appRunning, foreground);
        },
        Qt::QueuedConnection);
}

void UserNotificationCenter::apply(const NotificationOutcome& outcome)
{
    // Every outcome, commit or delivery, replaces the copy of pending requests that the timer is
    // armed from.
    m_pending = outcome.state.pending;
    // Whichever outcome arrives first marks the state loaded.
    if (!m_loaded) {
        m_loaded = true;
        if (!m_authorizationChanged)
            m_authorization = outcome.state.authorization;
        if (!m_answersHeld) {
            for (const auto& then : std::exchange(m_waitingForLoad, {}))
                then();
        }
    }
    // take() removes the entry, so each completion is called once.
    for (const Completion& completion : m_waitingForWrite.take(outcome.ticket))
        completion(outcome.saved);
    if (outcome.delivery) {
        --m_deliveries;
        // Kept for armInProcessTimer: due requests the desktop missed wait for the window, and a
        // failed write delays the next try.
        m_waitingForWindow = outcome.desktopMissing;
        m_deliveryStuck = !outcome.saved;
        for (const NotificationRequest& request : outcome.presentInApp) {
            // In-app requests emit both willPresentNotification and delivered(true); desktop ones
            // emit only delivered(false).
            emit willPresentNotification(request);
            emit delivered(request, true);
        }
        for (const NotificationRequest& request : outcome.shownOnDesktop)
            emit delivered(request, false);
        emit deliveryFinished(int(outcome.presentInApp.size() + outcome.shownOnDesktop.size()));
    }
    armInProcessTimer();
}

void UserNotificationCenter::start()
{
    m_started = true;
    // m_started is set first so that this delivery's apply arms the timer.
    deliverDueNotifications(true, m_active);
    // Set once per launch, after the burst of scheduling: a new session has lost the timer.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->requestRearm(); }, Qt::QueuedConnection);
}

void UserNotificationCenter::setApplicationActive(bool active)
{
    m_active = active;
    // Requests held for the window are shown once it is in front.
    armInProcessTimer();
}

void UserNotificationCenter::setSystemWakeEnabled(bool enabled)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, enabled] { worker->setSystemWakeEnabled(enabled); },
        Qt::QueuedConnection);
}

void UserNotificationCenter::rearmSystemWake()
{
    // Queued changes are sent first, so the worker has them before it rearms.
    flush();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->rearmSystemWake(); }, Qt::QueuedConnection);
}

void UserNotificationCenter::whenIdle(const std::function<void()>& done)
{
    flush();
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker = m_worker, done] {
            // `done` is posted back to this object's thread, whichever thread the worker calls
            // from.
            worker->whenIdle(
                [this, done] { QMetaObject::invokeMethod(this, done, Qt::QueuedConnection); });
        },
        Qt::QueuedConnection);
}

void UserNotificationCenter::armInProcessTimer()
{
    // A delivery in flight re-arms when it ends.
    if (!m_started || m_deliveries > 0)
        return;
    const QDateTime now = Clock::now();
    std::optional<QDateTime> next;
    for (const NotificationRequest& request : std::as_const(m_pending)) {
        // Due requests that found nowhere to be shown wait for the window to come to the front.
        if (m_waitingForWindow && !m_active && request.fireDate <= now)
            continue;
        if (!next || request.fireDate < *next)
            next = request.fireDate;
    }
    if (!next) {
        m_timer.stop();
        return;
    }
    // Example: a request 90 s away waits 90000 ms; an overdue one clamps to 0; one three days out
    // waits a day and looks again. After a failed write, the wait is at least retryMs, so 0
    // becomes 60000.
    qint64 wait = std::clamp<qint64>(now.msecsTo(*next), 0, longestWaitMs);
    if (m_deliveryStuck)
        wait = std::max<qint64>(wait, retryMs);
    m_timer.start(int(wait));
}
