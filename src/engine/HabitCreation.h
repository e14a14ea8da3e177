#pragma once

#include <QList>
#include <QUuid>

class Affirmation;
class Goal;
class Habit;
class HabitTemplate;
class ObjectContext;
class Reason;

// Creates a habit from a template with every default the app relies on: position, colour,
// counter type, the goal ladder, the template's reasons and four affirmations; then
// schedules its goal notifications and saves.
class HabitCreation {
public:
    static Habit* create(const HabitTemplate* habitTemplate);
    static QList<Goal*> createDefaultGoals(const QUuid& habitId, ObjectContext& context);
    static QList<Reason*> createReasons(const HabitTemplate& habitTemplate, const QUuid& habitId,
                                        ObjectContext& context);
    static QList<Affirmation*> createDefaultAffirmations(const QUuid& habitId,
                                                         ObjectContext& context);
};
