/*
 * Lists the habits the widget can be set to and resolves the stored choice through HabitQuery,
 * which reads the store on each call.
 */
#include "ChangeHabitIntent.h"

#include "Localization.h"
#include "Preferences.h"

QString ChangeHabitIntent::title()
{
    return Localization::text("widget.habit.customisation.intent.title");
}

QString ChangeHabitIntent::habitParameterTitle()
{
    return Localization::text("widget.habit.parameter.title");
}

QList<HabitEntity> ChangeHabitIntent::habitOptions() const
{
    if (!Preferences::isPassCodeEnabled())
        return HabitQuery().results();
    const std::optional<HabitEntity> shown = resolvedHabit();
    return shown ? QList<HabitEntity>{*shown} : QList<HabitEntity>{};
}

std::optional<HabitEntity> ChangeHabitIntent::resolvedHabit() const
{
    const HabitQuery query;
    if (habit) {
        const QList<HabitEntity> found = query.entities({habit->id});
        // A chosen habit that has since been removed is not found, so the first habit takes its
        // place, or none when there are no habits.
        if (!found.isEmpty())
            return found.constFirst();
    }
    return query.defaultResult();
}
