// The engine's share of one per-second refresh of a habit card: start, current goal,
// progress, counter, money and time saved.
#include "BenchEnvironment.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "HabitCreation.h"
#include "HabitSavings.h"
#include "HabitTemplate.h"
#include "HabitTiming.h"
#include "Investment.h"
#include "ObjectContext.h"
#include "Reward.h"

#include <benchmark/benchmark.h>

namespace {
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

// Builds a smoking habit last used 400 days ago through the app's own creation path. It gets
// diaryEntries entries 3,000 seconds apart going back from now, with every 100th from the 50th a
// reset, and 50 rewards and 50 investments, all saved before timing starts.
Habit* habitWith(int diaryEntries)
{
    ObjectContext& context = CoreDataStack::shared().context();
    HabitTemplate habitTemplate(Predefined::smoking);
    habitTemplate.lastUsedDate = now.addDays(-400);
    habitTemplate.dailySpentMoney = 7.5;
    Habit* habit = HabitCreation::create(&habitTemplate);
    // Sets both the relationship and the stored habit id on each child.
    const auto attach = [&](auto* child) {
        child->setHabit(habit);
        child->setHabitId(habit->id());
    };
    for (int i = 0; i < diaryEntries; ++i) {
        auto* entry = context.insert<DiaryEntry>();
        attach(entry);
        // At 10,000 entries the oldest is about 347 days back, still after the last use 400 days
        // ago.
        entry->setDate(now.addSecs(-qint64(i) * 3000));
        // Resets fall at 50, 150 and so on: 10 in 1,000 entries, 100 in 10,000.
        entry->setReset(i % 100 == 50);
        entry->setSpentMoney(3);
    }
    for (int i = 0; i < 50; ++i) {
        auto* reward = context.insert<Reward>();
        attach(reward);
        reward->setPrice(20);
        reward->setPurchased(i % 2 == 0);
        auto* investment = context.insert<Investment>();
        attach(investment);
        investment->setTimeInvested(600);
    }
    CoreDataStack::shared().saveContext();
    return habit;
}

void BM_CardRefresh(benchmark::State& state)
{
    // Built outside the timed loop, so only the loop body is measured.
    Habit* habit = habitWith(int(state.range(0)));
    for (auto _ : state) {
        Clock::advance(1);
        benchmark::DoNotOptimize(HabitTiming::abstinenceStartDate(*habit));
        benchmark::DoNotOptimize(HabitTiming::currentGoal(*habit));
        benchmark::DoNotOptimize(HabitTiming::currentGoalProgress(*habit));
        benchmark::DoNotOptimize(HabitTiming::counterValue(*habit));
        benchmark::DoNotOptimize(HabitSavings::moneySaved(*habit));
        benchmark::DoNotOptimize(HabitSavings::timeSaved(*habit));
    }
    state.counters["diaryEntries"] = double(state.range(0));
}
BENCHMARK(BM_CardRefresh)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    // A fixed clock keeps the diary's dates and the 400-day age the same relative to now on every
    // run.
    Clock::setNow(now);
    return BenchEnvironment::run(argc, argv);
}
