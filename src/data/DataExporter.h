#pragma once

#include "Error.h"

#include <QVariantMap>

#include <functional>

// Writes all of a user's data (every record of the store and the user's preferences) to one
// export file, as ArchiveFormat describes it.
class DataExporter {
public:
    // Called with the share done so far, 0 to 1, on the thread that exports.
    using Progress = std::function<void(double)>;

    // Copies the store at `storePath` in one consistent read (an app saving meanwhile is
    // fine) together with `preferences` into `target`. The file appears under that name only
    // complete and synced; on failure nothing is left there and a file that was there stays.
    // Without a store yet the export holds no records.
    static bool exportData(const QString& storePath, const QVariantMap& preferences,
                           const QString& target, Error* error, const Progress& progress = {});
};
