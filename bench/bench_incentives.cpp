// A habit's incentives tab with 200 rewards and 200 investments (a diary of 1,000 entries,
// every 25th a relapse), the string tables loaded as in the app, every row's view model made:
// one per-second refresh of the tab, for a money habit (the header's three figures and every
// reward's progress and state) and for a time habit (the header's three counters).
// Target: under 200 µs per tick.
#include "AllocationCounter.h"
#include "BenchEnvironment.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "Habit.h"
#include "Investment.h"
#include "Localization.h"
#include "ObjectContext.h"
#include "ResultsListModel.h"
#include "Reward.h"
#include "RewardsTabHeader.h"
#include "StoreSeeder.h"
#include "TabIncentivesVC.h"

#include <benchmark/benchmark.h>

namespace {
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);
constexpr int recordsPerList = 200;

Habit* seededHabit()
{
    static Habit* habit = [] {
        StoreSeeder::seed(1, 1000, now);
        Habit* h = Habit::fetchHabits().constFirst();
        ObjectContext& context = CoreDataStack::shared().context();
        for (int i = 1; i <= recordsPerList; ++i) {
            auto* reward = context.insert<Reward>();
            reward->setHabit(h);
            reward->setHabitId(h->id());
            reward->setName(QStringLiteral("Reward %1").arg(i));
            // Cheap ones bought or affordable, dear ones counting down.
            reward->setPrice(5.0 * i);
            reward->setPosition(qint16(i));
            reward->setPurchased(i % 10 == 0);
            auto* investment = context.insert<Investment>();
            investment->setHabit(h);
            investment->setHabitId(h->id());
            investment->setName(QStringLiteral("Investment %1").arg(i));
            investment->setTimeInvested(60.0 * i);
            investment->setPosition(qint16(i));
        }
        h->setDailySpentMoney(12.5);
        h->setDailySpentTime(5400);
        CoreDataStack::shared().saveContext();
        return h;
    }();
    return habit;
}

void tick(benchmark::State& state, SpendingType type)
{
    Clock::setNow(now);
    Habit* habit = seededHabit();
    habit->setPreferredSpendingType(qint16(type));
    CoreDataStack::shared().saveContext();
    TabIncentivesVC tab;
    tab.setHabitId(habit->id());
    // Every row shown at once: the worst a tall window could ask.
    for (ResultsListModel* list : {tab.resultControllerRewards(), tab.resultControllerInvestments()})
        for (int row = 0; row < list->rowCount(); ++row)
            benchmark::DoNotOptimize(list->cellAt(row));
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        Clock::advance(1);
        const std::uint64_t before = AllocationCounter::count();
        tab.header()->refresh();
        allocations += AllocationCounter::count() - before;
    }
    state.counters["rows"] = double(tab.numberOfRows());
    state.counters["allocations per tick"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

void BM_IncentivesTickMoney(benchmark::State& state)
{
    tick(state, SpendingType::money);
}
BENCHMARK(BM_IncentivesTickMoney)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_IncentivesTickTime(benchmark::State& state)
{
    tick(state, SpendingType::time);
}
BENCHMARK(BM_IncentivesTickTime)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    Localization::configure();
    Clock::setNow(now);
    return BenchEnvironment::run(argc, argv);
}
