/*
 * Builds a new habit with its children in the shared context. create fills the habit from the
 * template, then has the three create methods insert the default goals, the template's reasons and
 * four affirmations, each already carrying the habit's id, and attaches them through adopt. Goal
 * notifications are requested before the context is saved, and the habit is returned.
 */
#include "HabitCreation.h"

#include "Affirmation.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "DefaultGoal.h"
#include "Goal.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "HabitTemplate.h"
#include "Localization.h"
#include "ObjectContext.h"
#include "Reason.h"

namespace {
// The create methods set only habitId; this also sets each child's habit relation, so both links
// are filled.
template <class T> void adopt(Habit* habit, const QList<T*>& children)
{
    for (T* child : children)
        child->setHabit(habit);
}
} // namespace

Habit* HabitCreation::create(const HabitTemplate* habitTemplate)
{
    // A null template ends the process through qFatal.
    if (!habitTemplate)
        qFatal("Passed habit template can not be nil");
    ObjectContext& context = CoreDataStack::shared().context();
    // Counted before the insert, so the new habit does not count itself.
    const qint16 position = Habit::nextHabitPosition();
    Habit* habit = context.insert<Habit>();
    habit->setName(habitTemplate->name);
    habit->setNamedIcon(habitTemplate->icon);
    habit->setNamedColor(QStringLiteral("habitColor1"));
    habit->setPosition(position);
    habit->setLastUseDateOnCreation(habitTemplate->lastUsedDate);
    // 300 is the stored value of CounterType::abstinenceTime, so a new habit counts time since its
    // start.
    habit->setCounterType(300);
    // Stored as the enum's integer value, 0 for money and 1 for time.
    habit->setPreferredSpendingType(qint16(habitTemplate->preferredSpendingType));
    habit->setDailySpentTime(habitTemplate->dailySpentTime);
    habit->setDailySpentMoney(habitTemplate->dailySpentMoney);
    // The children take the id the habit has after insert.
    adopt(habit, createDefaultGoals(habit->id(), context));
    adopt(habit, createReasons(*habitTemplate, habit->id(), context));
    adopt(habit, createDefaultAffirmations(habit->id(), context));
    CrashReporter::log(QStringLiteral("extension Habit: create() Habit %1 (%2)")
                           .arg(habit->id().toString(QUuid::WithoutBraces), habit->namedIcon()));
    // Requested before the save; the callbacks look the habit up by object id in the same main
    // context.
    GoalNotifications::scheduleNotifications(habit);
    CoreDataStack::shared().saveContext();
    return habit;
}

QList<Goal*> HabitCreation::createDefaultGoals(const QUuid& habitId, ObjectContext& context)
{
    QList<Goal*> goals;
    // One goal per ladder step, in ladder order; the name comes from the step index, colour and
    // duration from the ladder entry, and none is pinned or personal.
    for (int step = 0; step < DefaultGoal::count; ++step) {
        const DefaultGoal& ladder = DefaultGoal::ladder()[size_t(step)];
        Goal* goal = context.insert<Goal>();
        goal->setName(DefaultGoal::name(step));
        goal->setHabitId(habitId);
        goal->setForceCurrent(false);
        goal->setPersonal(false);
        goal->setHexColor(QLatin1String(ladder.hexColor));
        goal->setDuration(ladder.duration);
        goals << goal;
    }
    return goals;
}

QList<Reason*> HabitCreation::createReasons(const HabitTemplate& habitTemplate,
                                           const QUuid& habitId, ObjectContext& context)
{
    QList<Reason*> reasons;
    // Pre-increment numbers positions from 1: three reasons get 1, 2 and 3; an empty list inserts
    // nothing.
    qint16 position = 0;
    for (const QString& text : habitTemplate.reasons) {
        Reason* reason = context.insert<Reason>();
        reason->setHabitId(habitId);
        reason->setPosition(++position);
        reason->setText(text);
        reasons << reason;
    }
    return reasons;
}

QList<Affirmation*> HabitCreation::createDefaultAffirmations(const QUuid& habitId,
                                                             ObjectContext& context)
{
    QList<Affirmation*> affirmations;
    // Four affirmations whose text keys end in 1 to 4 and whose positions equal that index.
    for (qint16 i = 1; i <= 4; ++i) {
        Affirmation* affirmation = context.insert<Affirmation>();
        affirmation->setHabitId(habitId);
        affirmation->setText(Localization::text(QStringLiteral("affirmations.default.%1").arg(i)));
        affirmation->setPosition(i);
        affirmations << affirmation;
    }
    return affirmations;
}
