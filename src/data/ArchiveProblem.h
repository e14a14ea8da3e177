#pragma once

// Why an export file cannot be restored.
enum class ArchiveProblem {
    none,
    unreadable,         // the file cannot be read (or the working copy not written)
    notAnArchive,       // not an export of this app
    damaged,            // ours, but its database is not whole
    newerVersion,       // written by a newer version of the app
    duplicateIds,       // two records share an identifier
    orphanRecords,      // records that belong to no habit
    invalidValues,      // a value of the wrong kind, or a number that is not finite
    invalidPreferences, // a preference that cannot be read
};
