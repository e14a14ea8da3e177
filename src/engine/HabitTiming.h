#pragma once

#include "AbstinencePeriod.h"
#include "HabitKinds.h"

#include <QList>

class DiaryEntry;
class Goal;
class Habit;

// How long a habit has been abstained from, and where that stands on its goal ladder. What
// the per-second refresh reads (the latest reset, the goals by duration) the habit keeps until
// one of its records changes, so a tick costs the same however long the diary, and allocates
// nothing.
class HabitTiming {
public:
    // The latest-dated reset, or the last use entered at creation.
    static QDateTime abstinenceStartDate(const Habit& habit);
    // Now minus the start, in seconds; negative while the start lies ahead.
    static double elapsedSeconds(const Habit& habit);
    static QList<DiaryEntry*> resetEntries(const Habit& habit);
    // Creation to the first reset, reset to reset, the last reset to now; never empty.
    static QList<AbstinencePeriod> abstinencePeriods(const Habit& habit);

    // The pinned goal while it is not overtaken, else the first unreached goal, else (all
    // reached) the shortest goal. None for a damaged habit without goals (logged once): its
    // screens show no goal rather than stop the app.
    static Goal* currentGoal(const Habit& habit);
    // Elapsed over the current goal's duration, at least 0.01, and 0.99 just before a goal.
    static double currentGoalProgress(const Habit& habit);
    // The stored counter type; a value that is neither type (damaged data, logged once) reads
    // as the abstinence counter, and the stored value is left as it is.
    static CounterType counterType(const Habit& habit);
    // What the habit's counter shows, in seconds, by its counter type; the time left needs a
    // goal, so a habit without goals counts its abstinence.
    static double counterValue(const Habit& habit);
};
