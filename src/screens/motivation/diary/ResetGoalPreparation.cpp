#include "ResetGoalPreparation.h"

#include "Clock.h"
#include "DiaryEntry.h"
#include "Goal.h"
#include "Habit.h"
#include "ObjectContext.h"
#include "UserNotificationCenter.h"

#include <algorithm>

QDateTime ResetGoalPreparation::startWithout(const Habit& habit, const DiaryEntry* entry)
{
    QDateTime latest;
    for (const DiaryEntry* other : habit.diaryEntries())
        if (other != entry && other->isReset() && !other->isDeleted()
            && (!latest.isValid() || other->date() > latest))
            latest = other->date();
    return latest.isValid() ? latest : habit.lastUseDateOnCreation();
}

QList<QUuid> ResetGoalPreparation::prepareGoalsForReset(Habit* habit, const DiaryEntry& reset)
{
    if (!habit)
        return {};
    // The abstinence this relapse ends runs from its start to the relapse, not to now: a
    // backdated relapse must not take goals that were never reached, and one dated before the
    // current start ends nothing.
    const QDateTime end = std::min(reset.date(), Clock::now());
    const double elapsed = double(startWithout(*habit, &reset).msecsTo(end)) / 1000.0;
    QList<Goal*> reached;
    for (Goal* goal : habit->goals()) {
        if (!goal->isPersonal())
            goal->setForceCurrent(false);
        else if (goal->duration() < elapsed)
            reached << goal;
    }
    // Collected first: deleting takes the goal out of the list being walked.
    QList<QUuid> ids;
    for (Goal* goal : std::as_const(reached)) {
        ids << goal->id();
        goal->managedObjectContext()->deleteObject(goal);
    }
    return ids;
}

void ResetGoalPreparation::withdrawReminders(const QList<QUuid>& goalIds)
{
    if (goalIds.isEmpty())
        return;
    QStringList identifiers;
    for (const QUuid& id : goalIds)
        identifiers << id.toString(QUuid::WithoutBraces).toUpper();
    UserNotificationCenter::current().removePendingNotificationRequests(identifiers);
}
