#pragma once

#include "DataExporter.h"
#include "ArchiveSummary.h"
#include "DataRestorer.h"

#include <optional>

// Export and restore over the app's own store and shared preferences (the launch counters
// of the standard store stay with the machine).
class AppDataArchive {
public:
    // The store in use, set up first if it is not yet; also the store whose damaged file kept it from opening, which a
    // restore may replace.
    static QString storePath();
    static DataRestorer restorer();
    // The preferences an export holds: every key of the shared suite.
    static QVariantMap userPreferences();
    // Whether an export to `file` would land among the app's own live files (the container
    // with the store and preferences, the config folder): then the error says why.
    static bool refusesExportTarget(const QString& file, Error* error);
    // Exports on the calling thread; reads the preferences there too (the main thread).
    static bool exportTo(const QString& file, Error* error, const DataExporter::Progress& progress = {});
    // At start: completes a restore a crash cut short. True when one was completed.
    static bool completeInterruptedRestore();
    // The newest backup a restore kept, or none.
    static QString latestBackup();
    // The habits and record counts of the store at `storePath` (any thread).
    static std::optional<ArchiveSummary> summarizeStore(const QString& storePath);
    // The default name of an export: "Brevant-<date>.brevant".
    static QString suggestedFileName();
};
