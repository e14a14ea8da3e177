// The abstinence charts of a habit with 10,000 relapses, each costing money and time: building
// both charts' bars (the periods from the diary, the spendings of one kind, fillers and slots)
// with the all-records limit, as every appearance of the charts screen does (target: under
// 20 ms for both).
#include "BenchEnvironment.h"
#include "ChartBars.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "ObjectContext.h"

#include <benchmark/benchmark.h>

namespace {
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);
constexpr int resets = 10000;

Habit* habitWithResets()
{
    static Habit* habit = [] {
        ObjectContext& context = CoreDataStack::shared().context();
        auto* h = context.insert<Habit>();
        h->setName(QStringLiteral("Smoking"));
        h->setLastUseDateOnCreation(now.addDays(-3 * resets - 10));
        for (int i = 0; i < resets; ++i) {
            auto* entry = context.insert<DiaryEntry>();
            entry->setHabit(h);
            entry->setHabitId(h->id());
            // Stored out of date order, as edited dates leave them.
            entry->setDate(now.addDays(-3 * ((i * 7919) % resets) - 2).addSecs(i % 3600));
            entry->setReset(true);
            entry->setSpentMoney(i % 4 == 0 ? 0 : 2.5 + i % 17);
            entry->setSpentTime(i % 5 == 0 ? 0 : 600 + i % 3600);
        }
        CoreDataStack::shared().saveContext();
        return h;
    }();
    return habit;
}

void BM_BothChartsData(benchmark::State& state)
{
    Habit* habit = habitWithResets();
    for (auto _ : state) {
        const QList<AbstinencePeriod> periods = HabitTiming::abstinencePeriods(*habit);
        const QList<DiaryEntry*> entries = HabitTiming::resetEntries(*habit);
        ChartBars periodBars = ChartBars::forPeriods(periods, 10000);
        ChartBars spendingBars = ChartBars::forSpendings(entries, SpendingType::money, 10000);
        benchmark::DoNotOptimize(periodBars);
        benchmark::DoNotOptimize(spendingBars);
    }
    state.counters["resets"] = double(HabitTiming::resetEntries(*habit).size());
}
BENCHMARK(BM_BothChartsData)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    Clock::setNow(now);
    return BenchEnvironment::run(argc, argv);
}
