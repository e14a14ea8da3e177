/*
 * Builds HabitEntity values from Habit::fetchHabits, copying each habit's id and name at the time
 * of the call.
 */
#include "HabitQuery.h"

#include "Habit.h"
#include "Localization.h"

namespace {
HabitEntity entityFor(const Habit& habit)
{
    return {habit.id(), habit.name()};
}
} // namespace

QString HabitEntity::typeDisplayName()
{
    return Localization::text("widget.habit.parameter.title");
}

QList<HabitEntity> HabitQuery::entities(const QList<QUuid>& identifiers) const
{
    // An empty request returns at once without reading the store.
    if (identifiers.isEmpty())
        return {};
    QList<HabitEntity> result;
    // Walking the stored habits rather than the request gives list order. It also gives at most
    // one entry per stored habit, even when an id is asked for twice.
    for (const Habit* habit : Habit::fetchHabits(false)) {
        if (identifiers.contains(habit->id()))
            result << entityFor(*habit);
    }
    return result;
}

QList<HabitEntity> HabitQuery::suggestedEntities() const
{
    QList<HabitEntity> result;
    for (const Habit* habit : Habit::fetchHabits(false))
        result << entityFor(*habit);
    return result;
}

std::optional<HabitEntity> HabitQuery::defaultResult() const
{
    const QList<Habit*> habits = Habit::fetchHabits(false);
    if (habits.isEmpty())
        return std::nullopt;
    return entityFor(*habits.constFirst());
}
