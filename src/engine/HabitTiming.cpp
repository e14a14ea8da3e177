/*
 * Derives a habit's abstinence timing from its dates and goals: abstinence starts at the latest
 * reset, or at the last use entered at creation when there is none, and elapsed seconds run from
 * there to Clock::now(). The current goal, its progress and the counter value all build on
 * elapsedSeconds, while abstinencePeriods splits the time since creation at each reset. Damaged
 * data, no goals or an unknown counter type, is logged once per habit and problem and answered
 * with a fallback instead of a failure.
 */
#include "HabitTiming.h"

#include "Clock.h"
#include "CrashReporter.h"
#include "DiaryEntry.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitKinds.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {
double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    // Millisecond precision; negative when `to` comes before `from`.
    return double(from.msecsTo(to)) / 1000.0;
}

double elapsedSince(const QDateTime& start)
{
    return secondsBetween(start, Clock::now());
}

// Damaged records are reported once per habit and problem, not on every tick.
void reportDamage(const Habit& habit, const QString& problem)
{
    // Kept for the whole process, one line per distinct habit and problem.
    static QSet<QString> reported;
    const QString line = QStringLiteral("Damaged habit %1: %2")
                             .arg(habit.id().toString(QUuid::WithoutBraces), problem);
    if (!reported.contains(line)) {
        reported.insert(line);
        CrashReporter::log(line);
    }
}
} // namespace

QDateTime HabitTiming::abstinenceStartDate(const Habit& habit)
{
    const QDateTime latestReset = habit.latestResetDate();
    // An invalid reset date means the habit has no resets.
    return latestReset.isValid() ? latestReset : habit.lastUseDateOnCreation();
}

double HabitTiming::elapsedSeconds(const Habit& habit)
{
    return elapsedSince(abstinenceStartDate(habit));
}

QList<DiaryEntry*> HabitTiming::resetEntries(const Habit& habit)
{
    QList<DiaryEntry*> resets;
    for (DiaryEntry* entry : habit.diaryEntries())
        if (entry->isReset())
            resets << entry;
    // Oldest first; stable, so resets with equal dates keep the diary's order.
    std::stable_sort(resets.begin(), resets.end(), [](const DiaryEntry* a, const DiaryEntry* b) {
        return a->date() < b->date();
    });
    return resets;
}

QList<AbstinencePeriod> HabitTiming::abstinencePeriods(const Habit& habit)
{
    QList<AbstinencePeriod> periods;
    QDateTime start = habit.lastUseDateOnCreation();
    // Each reset closes one period and opens the next: with resets R1 and R2 the periods are
    // creation to R1, R1 to R2 and R2 to now; with none, one period from creation to now.
    for (const DiaryEntry* reset : resetEntries(habit)) {
        periods.append({start, reset->date()});
        start = reset->date();
    }
    periods.append({start, Clock::now()});
    return periods;
}

Goal* HabitTiming::currentGoal(const Habit& habit)
{
    const std::vector<Goal*>& ladder = habit.goalsByDuration();
    if (ladder.empty()) {
        reportDamage(habit, QStringLiteral("Every habit has to have goals"));
        return nullptr;
    }
    const double elapsed = elapsedSeconds(habit);
    // Shortest first: the first pinned goal is the shortest pinned one.
    const auto pinned = std::find_if(ladder.cbegin(), ladder.cend(),
                                     [](const Goal* goal) { return goal->isForceCurrent(); });
    // A pinned goal wins only while not passed, and one whose duration equals the elapsed time
    // still counts.
    if (pinned != ladder.cend() && (*pinned)->duration() >= elapsed)
        return *pinned;
    // A damaged duration (not a number, sorted last) is never the next goal.
    const auto nextUnreached = std::upper_bound(
        ladder.cbegin(), ladder.cend(), elapsed, [](double value, const Goal* goal) {
            // Finds the first goal longer than the elapsed time: with goals of 3600 and 86400 s at
            // 3600 s elapsed, it lands on 86400.
            return std::isnan(goal->duration()) || value < goal->duration();
        });
    // Landing on a not-a-number duration means every valid goal is already reached.
    if (nextUnreached != ladder.cend() && !std::isnan((*nextUnreached)->duration()))
        return *nextUnreached;
    // With every goal reached, the shortest goal is returned.
    return ladder.front();
}

double HabitTiming::currentGoalProgress(const Habit& habit)
{
    const Goal* goal = currentGoal(habit);
    // Without a goal the progress is 0, which the next check lifts to 0.01.
    const double progress = goal ? elapsedSeconds(habit) / goal->duration() : 0;
    // Results stay at 0.01 or more; 0.995 reports 0.99, while 0.9999995 and values past 1, such as
    // 1.2 for a reached fallback goal, pass unchanged.
    if (progress < 0.01)
        return 0.01;
    if (progress >= 0.99 && progress <= 0.999999)
        return 0.99;
    return progress;
}

CounterType HabitTiming::counterType(const Habit& habit)
{
    // Any stored value other than 300 or 200 falls through to the fallback below.
    const auto stored = CounterType(habit.counterType());
    if (stored == CounterType::abstinenceTime || stored == CounterType::remainingTime)
        return stored;
    reportDamage(habit, QStringLiteral("Imposible to not have proper counter type %1")
                            .arg(habit.counterType()));
    return CounterType::abstinenceTime;
}

double HabitTiming::counterValue(const Habit& habit)
{
    // Can be negative: with every goal reached the current goal is the shortest, so a 3600 s goal
    // at 7200 s elapsed gives -3600.
    if (counterType(habit) == CounterType::remainingTime) {
        if (const Goal* goal = currentGoal(habit))
            return goal->duration() - elapsedSeconds(habit);
    }
    // Also the answer for a remaining-time counter when the habit has no goals.
    return elapsedSeconds(habit);
}
