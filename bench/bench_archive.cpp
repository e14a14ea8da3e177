// Export and restore of a long-used store (20 habits × 10,000 diary entries): the whole
// export, the check of the file, and the restore from it (backup of the current data,
// records replaced, preferences written). The target is under a second each.
#include "AppDataArchive.h"
#include "ArchiveReader.h"
#include "BenchEnvironment.h"
#include "PreferenceStore.h"
#include "StoreSeeder.h"

#include <QDir>

#include <benchmark/benchmark.h>

namespace {
QString exportFile()
{
    return QDir::tempPath() + QStringLiteral("/bench-archive-%1.brevant").arg(QCoreApplication::applicationPid());
}

void seedOnce()
{
    static bool seeded = false;
    if (std::exchange(seeded, true))
        return;
    StoreSeeder::seed(20, 10000, QDateTime::currentDateTimeUtc());
    StoreSeeder::settlePreferences();
    Error error;
    if (!AppDataArchive::exportTo(exportFile(), &error))
        qFatal("export failed: %s", qPrintable(error.logText()));
}

void BM_Export(benchmark::State& state)
{
    seedOnce();
    for (auto _ : state) {
        Error error;
        if (!AppDataArchive::exportTo(exportFile(), &error))
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CheckFile(benchmark::State& state)
{
    seedOnce();
    const DataRestorer restorer = AppDataArchive::restorer();
    for (auto _ : state) {
        if (!ArchiveReader::prepare(exportFile(), restorer.workingCopyPath()).summary)
            state.SkipWithError("check failed");
        state.PauseTiming();
        restorer.abandon();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CheckFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// Everything a restore does once the user has confirmed it.
void BM_Restore(benchmark::State& state)
{
    seedOnce();
    const DataRestorer restorer = AppDataArchive::restorer();
    for (auto _ : state) {
        state.PauseTiming();
        const ArchiveReader::Result checked = ArchiveReader::prepare(exportFile(), restorer.workingCopyPath());
        if (!checked.summary)
            state.SkipWithError("check failed");
        state.ResumeTiming();
        Error error;
        const bool ok = !restorer.backUpCurrentData(AppDataArchive::userPreferences(), &error).isEmpty() &&
                        restorer.decide(&error) && restorer.restoreRecords(&error) &&
                        restorer.finish(PreferenceStore::suite(), checked.summary->preferences, &error);
        if (!ok)
            state.SkipWithError("restore failed");
    }
}
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
    BenchEnvironment environment(argc, argv);
    const int code = BenchEnvironment::run(argc, argv);
    QFile::remove(exportFile());
    return code;
}
