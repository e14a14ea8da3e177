// Store benchmarks: opening a well-used store and loading every record, or only what the
// habit list needs (habits and goals); and saving one change.
#include "BenchEnvironment.h"
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Goal.h"
#include "Habit.h"
#include "ObjectContext.h"
#include "PreferenceStore.h"


#include <benchmark/benchmark.h>

namespace {
// 20 habits × (1 habit + 45 goals + 1,000 entries) gives the 20,920 records reported below.
constexpr int habits = 20;
constexpr int goalsPerHabit = 45;
constexpr int entriesPerHabit = 1000;

// Writes the store once, in a single save, and every benchmark then reopens it. Entries go forward
// an hour apart from the start date, so 1,000 of them span about 42 days, and every 50th is a
// reset.
void fillStore()
{
    ObjectContext& context = CoreDataStack::shared().context();
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
    for (int h = 0; h < habits; ++h) {
        Habit* habit = context.insert<Habit>();
        habit->setName(QStringLiteral("Habit %1").arg(h));
        habit->setPosition(qint16(h + 1));
        habit->setLastUseDateOnCreation(start);
        for (int g = 0; g < goalsPerHabit; ++g) {
            Goal* goal = context.insert<Goal>();
            goal->setHabit(habit);
            goal->setHabitId(habit->id());
            // Goal g lasts g + 1 days: 86,400 s for the first, 45 days for the last.
            goal->setDuration(86400.0 * (g + 1));
            goal->setName(QStringLiteral("%1 Days").arg(g + 1));
        }
        for (int e = 0; e < entriesPerHabit; ++e) {
            DiaryEntry* entry = context.insert<DiaryEntry>();
            entry->setHabit(habit);
            entry->setHabitId(habit->id());
            entry->setDate(start.addSecs(3600LL * e));
            entry->setNote(QStringLiteral("A note of an ordinary length for entry %1").arg(e));
            entry->setReset(e % 50 == 0);
        }
    }
    CoreDataStack::shared().saveContext();
}

void BM_OpenAndLoadStore(benchmark::State& state)
{
    for (auto _ : state) {
        // Dropping the shared stack each round makes every round open the store anew instead of
        // reusing the last round's records.
        CoreDataStack::resetSharedForTesting();
        ObjectContext& context = CoreDataStack::shared().context();
        for (int kind = 0; kind < entityKindCount; ++kind)
            context.ensureLoaded(EntityKind(kind));
        Error error;
        // The check's result is kept so the loading cannot be optimised away.
        benchmark::DoNotOptimize(context.canFetch(&error));
    }
    state.counters["records"] = habits * (1 + goalsPerHabit + entriesPerHabit);
}
BENCHMARK(BM_OpenAndLoadStore)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_OpenForTheHabitList(benchmark::State& state)
{
    for (auto _ : state) {
        CoreDataStack::resetSharedForTesting();
        // Touches only habits and their goals, the 920 records the list needs.
        for (Habit* habit : Habit::fetchHabits())
            benchmark::DoNotOptimize(habit->goals().size());
    }
    state.counters["records"] = habits * (1 + goalsPerHabit);
}
BENCHMARK(BM_OpenForTheHabitList)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_SaveOneChange(benchmark::State& state)
{
    // Opened once, outside the loop, so only the rename and its save are timed.
    CoreDataStack::resetSharedForTesting();
    Habit* habit = Habit::fetchHabits().constFirst();
    int round = 0;
    for (auto _ : state) {
        // The counter makes every name new, so each save has a change to write.
        habit->setName(QStringLiteral("Renamed %1").arg(++round));
        CoreDataStack::shared().saveContext();
    }
}
BENCHMARK(BM_SaveOneChange)->Unit(benchmark::kMicrosecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    // Filled inside the temporary directories BenchEnvironment set up, before any benchmark runs.
    fillStore();
    return BenchEnvironment::run(argc, argv);
}
