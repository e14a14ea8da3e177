#pragma once

#include <QDateTime>
#include <QList>
#include <QUuid>

class DiaryEntry;
class Habit;

// What a relapse does to a habit's goal ladder before it is saved: default goals lose their
// pin, and the personal goals that the ending abstinence reached are deleted.
class ResetGoalPreparation {
public:
    // Runs on the main context before `reset` counts for the habit. Returns the ids of the
    // personal goals it deleted, whose reminders are withdrawn once the deletion is saved.
    static QList<QUuid> prepareGoalsForReset(Habit* habit, const DiaryEntry& reset);
    // Where the abstinence starts when `entry` is left out: the latest other reset, else the
    // last use entered at creation.
    static QDateTime startWithout(const Habit& habit, const DiaryEntry* entry);
    // Withdraws the pending reminders of goals that no longer exist.
    static void withdrawReminders(const QList<QUuid>& goalIds);
};
