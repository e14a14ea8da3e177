// The habit list's per-second refresh: 20 visible habit cards recompute their engine values
// and texts (counter with seconds, current goal, progress and percentage).
#include "BenchEnvironment.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Habit.h"
#include "HabitCell.h"
#include "HabitCreation.h"
#include "HabitTemplate.h"
#include "ObjectContext.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {
const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

void BM_TwentyCardsPerTick(benchmark::State& state)
{
    std::vector<std::unique_ptr<HabitCell>> cells;
    ObjectContext& context = CoreDataStack::shared().context();
    for (int i = 0; i < 20; ++i) {
        HabitTemplate habitTemplate(Predefined(1 + i % 25));
        habitTemplate.lastUsedDate = now.addDays(-(i * 17 + 1));
        Habit* habit = HabitCreation::create(&habitTemplate);
        for (int e = 0; e < 100; ++e) {
            auto* entry = context.insert<DiaryEntry>();
            entry->setHabit(habit);
            entry->setDate(now.addDays(-(e * 3 + 400)));
            entry->setReset(e % 10 == 0);
        }
        cells.push_back(std::make_unique<HabitCell>());
        cells.back()->setup(habit);
    }
    CoreDataStack::shared().saveContext();
    for (auto _ : state) {
        Clock::advance(1);
        for (auto& cell : cells)
            cell->refreshCounters();
    }
    state.counters["cards"] = 20;
}
BENCHMARK(BM_TwentyCardsPerTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    Clock::setNow(now);
    return BenchEnvironment::run(argc, argv);
}
