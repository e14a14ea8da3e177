// One habit card's texts per second (counter with seconds, percentage, currency), with the
// formatters cached as the app runs and, for comparison, built on every call; and a counter
// long enough to count calendar months on the local calendar.
#include "BenchEnvironment.h"
#include "Clock.h"
#include "DurationFormatter.h"
#include "IcuSupport.h"
#include "MoneyManager.h"
#include "PercentFormat.h"
#include "Preferences.h"


#include <benchmark/benchmark.h>

namespace {
void cardTexts(benchmark::State& state, bool cached)
{
    IcuSupport::setCachingEnabled(cached);
    double elapsed = 2 * 86400 + 3600;
    for (auto _ : state) {
        elapsed += 1;
        benchmark::DoNotOptimize(DurationFormatter::counterAbbreviated(elapsed, true));
        benchmark::DoNotOptimize(percentString(elapsed / (3 * 86400)));
        benchmark::DoNotOptimize(MoneyManager::currencyString(elapsed / 86400 * 7.5));
    }
    IcuSupport::setCachingEnabled(true);
}

void BM_CardTextsCached(benchmark::State& state) { cardTexts(state, true); }
void BM_CardTextsBuiltPerCall(benchmark::State& state) { cardTexts(state, false); }
BENCHMARK(BM_CardTextsCached)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CardTextsBuiltPerCall)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CounterWithMonths(benchmark::State& state)
{
    double elapsed = 400 * 86400 + 3600;
    for (auto _ : state) {
        elapsed += 1;
        benchmark::DoNotOptimize(DurationFormatter::counterAbbreviated(elapsed, true));
    }
}
BENCHMARK(BM_CounterWithMonths)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    Clock::setNow(QDateTime(QDate(2026, 12, 13), QTime(14, 7), Qt::UTC));
    Preferences::setUserCurrency(QStringLiteral("PLN"));
    return BenchEnvironment::run(argc, argv);
}
