// A habit's overview on a returning user's store (one habit, 10,000 diary entries, every 25th a
// relapse), the string tables loaded as in the app:
// - one tick of the current-goal card: the engine's values, both counters' texts with their
//   figures set apart, the ring and the affirmation pacing (target: under 50 µs);
// - one page of the calendar: the marks of six weeks of days out of the whole diary
//   (target: under 2 ms).
#include "AllocationCounter.h"
#include "BenchEnvironment.h"
#include "CalendarMonth.h"
#include "Clock.h"
#include "DiaryEntry.h"
#include "Habit.h"
#include "Localization.h"
#include "OverviewCardCurrentGoalCell.h"
#include "StoreSeeder.h"

#include <benchmark/benchmark.h>

namespace {
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

Habit* seededHabit()
{
    static Habit* habit = [] {
        StoreSeeder::seed(1, 10000, now);
        return Habit::fetchHabits().constFirst();
    }();
    return habit;
}

void BM_OverviewTick(benchmark::State& state)
{
    Clock::setNow(now);
    OverviewCardCurrentGoalCell cell;
    cell.setup(seededHabit());
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        Clock::advance(1);
        const std::uint64_t before = AllocationCounter::count();
        cell.refresh();
        allocations += AllocationCounter::count() - before;
    }
    state.counters["allocations per tick"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OverviewTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CalendarMonthMarks(benchmark::State& state)
{
    Clock::setNow(now);
    Habit* habit = seededHabit();
    const QList<DiaryEntry*> entries = DiaryEntry::fetchDiaryEntries(habit);
    const QDate today = now.toLocalTime().date();
    const QDate minimum = habit->lastUseDateOnCreation().toLocalTime().date();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalendarMonth::build(QDate(2026, 6, 1), 2, entries, minimum, today));
    state.counters["diary entries"] = double(entries.size());
}
BENCHMARK(BM_CalendarMonthMarks)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    Localization::configure();
    Clock::setNow(now);
    return BenchEnvironment::run(argc, argv);
}
