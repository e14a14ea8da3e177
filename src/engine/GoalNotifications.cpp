/*
 * Schedules local notifications for a habit's upcoming goals. scheduleNotificationsForAllHabits
 * queues one call per habit onto the notification center's thread. scheduleNotifications asks for
 * the authorization status and, only when authorized, looks the habit up again in the main context
 * and runs scheduleGoalNotifications. That call first removes the pending requests of each of the
 * habit's goals, then adds one request per unreached goal, shortest first, capped at maxPerHabit.
 * Request identifiers are goal ids in upper case without braces, the same form removal builds, so
 * a reschedule replaces the earlier requests.
 */
#include "GoalNotifications.h"

#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "Localization.h"
#include "ObjectContext.h"
#include "UserNotificationCenter.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {
// The first whole millisecond of abstinence at which the goal counts as reached, as the
// counters see it (elapsed milliseconds / 1000 >= duration); ceil alone can land one
// millisecond short or long through the rounding of the product.
qint64 reachedAtMsecs(double duration)
{
    // Finds the smallest msecs with msecs/1000 >= duration, stepping by one when the rounded
    // product misses it; for 1.5 s, ceil gives 1500, 1500/1000 is not below 1.5 and 1499/1000 is,
    // so 1500 stands.
    qint64 msecs = qint64(std::ceil(duration * 1000));
    if (double(msecs) / 1000 < duration)
        ++msecs;
    else if (double(msecs - 1) / 1000 >= duration)
        --msecs;
    return msecs;
}

// Whole milliseconds of abstinence so far, never more than `elapsed`, so the fire time is
// never early.
qint64 elapsedMsecs(double elapsed)
{
    // Rounds to the nearest millisecond, then steps back if that overshoots: 2.0006 s rounds to
    // 2001, and 2.001 > 2.0006 gives 2000; 2.0004 s rounds to 2000 directly.
    qint64 msecs = std::llround(elapsed * 1000);
    if (double(msecs) / 1000 > elapsed)
        --msecs;
    return msecs;
}

// Looks the habit up again when an answer arrives later: it may be gone by then.
Habit* mainContextHabit(const ObjectId& id)
{
    return static_cast<Habit*>(CoreDataStack::shared().context().existingObject(id));
}
} // namespace

void GoalNotifications::scheduleNotificationsForAllHabits()
{
    CrashReporter::log(QStringLiteral("AppDelegate: scheduleNotificationsForAllHabits()"));
    const QList<Habit*> habits = Habit::fetchHabits(true);
    for (const Habit* habit : habits) {
        const ObjectId id = habit->objectId();
        // Only the id enters the queued call; the habit is looked up again when it runs and
        // skipped if it no longer exists.
        QMetaObject::invokeMethod(
            &UserNotificationCenter::current(),
            [id] {
                if (Habit* found = mainContextHabit(id))
                    scheduleNotifications(found);
            },
            Qt::QueuedConnection);
    }
}

void GoalNotifications::scheduleNotifications(Habit* habit)
{
    if (!habit)
        return;
    const ObjectId id = habit->objectId();
    UserNotificationCenter::current().getNotificationSettings(
        [id](UserNotificationCenter::AuthorizationStatus status) {
            // Without authorization, requests already pending are neither removed nor replaced.
            if (status != UserNotificationCenter::AuthorizationStatus::authorized)
                return;
            if (Habit* found = mainContextHabit(id))
                scheduleGoalNotifications(found);
        });
}

void GoalNotifications::scheduleGoalNotifications(Habit* habit)
{
    // Removing first means a reschedule never adds a second request beside one still pending for
    // the same goal.
    removeGoalNotifications(habit);
    if (habit->goals().empty()) {
        CrashReporter::log(QStringLiteral("No goals found for habit."));
        return;
    }
    const double elapsed = HabitTiming::elapsedSeconds(*habit);
    QList<Goal*> upcoming;
    // Strictly greater: a goal whose duration equals the elapsed time counts as reached and gets
    // no request.
    for (Goal* goal : habit->goals())
        if (goal->duration() > elapsed)
            upcoming << goal;
    // Stable, so goals of equal duration keep the habit's order; the cap then keeps the six
    // shortest, e.g. six of eight upcoming goals.
    std::stable_sort(upcoming.begin(), upcoming.end(), [](const Goal* a, const Goal* b) {
        return a->duration() < b->duration();
    });
    upcoming = upcoming.mid(0, maxPerHabit);
    for (const Goal* goal : std::as_const(upcoming)) {
        // The cap is applied before this check, so a goal without an id still takes one of the six
        // places.
        if (goal->id().isNull()) {
            CrashReporter::log(QStringLiteral("Goal id is nil."));
            continue;
        }
        // A failed add is only recorded; the goal is not retried until the next scheduling.
        UserNotificationCenter::current().add(request(*goal, elapsed),
                                              [](std::optional<Error> error) {
                                                  if (error)
                                                      CrashReporter::record(*error);
                                              });
    }
}

void GoalNotifications::removeGoalNotifications(Habit* habit)
{
    QStringList identifiers;
    for (const Goal* goal : habit->goals())
        identifiers << goal->id().toString(QUuid::WithoutBraces).toUpper();
    UserNotificationCenter::current().removePendingNotificationRequests(identifiers);
}

NotificationRequest GoalNotifications::request(const Goal& goal, double elapsed)
{
    QStringList shouts;
    // Five localised shouts, shuffled with the system generator; the body joins the first two, so
    // it shows two distinct entries of the list.
    for (int i = 1; i <= 5; ++i)
        shouts << Localization::text(QStringLiteral("motivational.shout.%1").arg(i));
    std::shuffle(shouts.begin(), shouts.end(), *QRandomGenerator::system());

    NotificationRequest request;
    request.identifier = goal.id().toString(QUuid::WithoutBraces).toUpper();
    request.title = Localization::text("format.achieved.goal").arg(goal.name().toUpper());
    request.body = QStringLiteral("%1 %2").arg(shouts[0], shouts[1]);
    request.categoryIdentifier = QStringLiteral("Goals");
    // A click opens the habit, as its link from the widget does.
    const QUuid habitId = goal.habit() ? goal.habit()->id() : goal.habitId();
    if (!habitId.isNull())
        request.link = QStringLiteral("brevant://habit/") + habitId.toString(QUuid::WithoutBraces);
    request.badge = 0;
    request.sound = true;
    // Fires after the remaining whole milliseconds: for a 3600 s goal at 3599.9996 s elapsed,
    // 3600000 - 3599999 gives 1 ms.
    request.fireDate =
        Clock::now().addMSecs(reachedAtMsecs(goal.duration()) - elapsedMsecs(elapsed));
    return request;
}
