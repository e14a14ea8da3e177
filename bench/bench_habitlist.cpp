// The habit list on a returning user's store of 20 habits, with 1,000 and with 10,000 diary
// entries per habit, the string tables loaded as in the app:
// - opening the list: the store's and engine's share of the launch (the background listing,
//   the list with its twenty cards and their first texts), and the rate card's choice of
//   habit (it weighs what each habit saved, relapses included);
// - one card's per-second refresh, and twenty cards' (with heap allocations per tick).
// Each pair should show the same figures: neither may grow with the diary.
#include "AllocationCounter.h"
#include "BenchEnvironment.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "Habit.h"
#include "HabitCell.h"
#include "HabitListModel.h"
#include "Localization.h"
#include "PreferenceStore.h"
#include "RaterCard.h"
#include "StoreSeeder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
constexpr int habitCount = 20;
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

// One seeded store per diary length, each in a data directory of its own.
QTemporaryDir& stores()
{
    static QTemporaryDir dir;
    return dir;
}

void useStore(int entries)
{
    const QString root = stores().path() + QStringLiteral("/%1").arg(entries);
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    CoreDataStack::resetSharedForTesting();
    PreferenceStore::resetForTesting();
}

void seedStores()
{
    for (int entries : {1000, 10000}) {
        useStore(entries);
        StoreSeeder::seed(habitCount, entries, now);
        StoreSeeder::settlePreferences();
    }
}

// The cards of the list, as the view asks for them when it shows the rows.
std::vector<HabitCell*> cardsOf(HabitListModel& list)
{
    std::vector<HabitCell*> cards;
    for (int row = 0; row < list.rowCount(); ++row)
        cards.push_back(static_cast<HabitCell*>(list.cellAt(row)));
    return cards;
}

void BM_OpenHabitList(benchmark::State& state)
{
    const int entries = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        useStore(entries);
        Clock::setNow(now);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Habit::fetchHabits(true).size());
        CoreDataStack::shared().releaseBackgroundContext();
        HabitListModel list;
        benchmark::DoNotOptimize(cardsOf(list).size());
    }
    state.counters["entries per habit"] = entries;
}
BENCHMARK(BM_OpenHabitList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RateCardChoice(benchmark::State& state)
{
    const int entries = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        useStore(entries);
        Clock::setNow(now);
        const QList<Habit*> habits = Habit::fetchHabits();
        state.ResumeTiming();
        RaterCard rater;
        rater.decide(habits);
    }
    state.counters["entries per habit"] = entries;
}
BENCHMARK(BM_RateCardChoice)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

void tick(benchmark::State& state, int cardCount)
{
    const int entries = int(state.range(0));
    useStore(entries);
    Clock::setNow(now);
    HabitListModel list;
    std::vector<HabitCell*> cards = cardsOf(list);
    cards.resize(size_t(cardCount));
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        Clock::advance(1);
        const std::uint64_t before = AllocationCounter::count();
        for (HabitCell* card : cards)
            card->refreshCounters();
        allocations += AllocationCounter::count() - before;
    }
    state.counters["entries per habit"] = entries;
    state.counters["allocations per tick"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

void BM_OneCardTick(benchmark::State& state) { tick(state, 1); }
BENCHMARK(BM_OneCardTick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TwentyCardsTick(benchmark::State& state) { tick(state, habitCount); }
BENCHMARK(BM_TwentyCardsTick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    Localization::configure();
    Clock::setNow(now);
    seedStores();
    return BenchEnvironment::run(argc, argv);
}
