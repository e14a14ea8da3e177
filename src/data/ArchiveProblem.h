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
    notRegularFile,     // a FIFO, device, socket or directory: never read
    wrongEncoding,      // text in another encoding than the store's UTF-8
    unexpectedContent,  // a view, trigger, index or table that an export never holds
    textTooLong,        // a text beyond ArchiveLimits::maxTextLength characters
    settingTooLarge,    // a setting beyond ArchiveLimits::maxSettingBytes, or too many settings
    tooManyRecords,     // more records, habits or text in all than ArchiveLimits allows
};
