#pragma once

#include "NotificationRequest.h"

class Goal;
class Habit;

// Announces a habit's next goals (at most six, only unreached ones) as local notifications
// that fire when the abstinence reaches each goal's duration.
class GoalNotifications {
public:
    static constexpr int maxPerHabit = 6;

    // Once per launch: lists the habits in the background context, schedules each from the
    // main context.
    static void scheduleNotificationsForAllHabits();
    // Schedules when the user allows notifications; otherwise leaves things as they are.
    static void scheduleNotifications(Habit* habit);
    static void scheduleGoalNotifications(Habit* habit);
    static void removeGoalNotifications(Habit* habit);

    // The request for a goal, `elapsed` seconds into the abstinence; it fires at the first
    // millisecond the goal counts as reached, never before.
    static NotificationRequest request(const Goal& goal, double elapsed);
};
