#pragma once

#include "Error.h"

#include <QString>

// Writing a file so that its name only ever names a whole file: the content goes to a
// private temporary file beside it, which is synced and then renamed over the name.
class ArchiveFile {
public:
    // A new temporary name in the target's directory (a rename never crosses file systems).
    static QString temporaryPathFor(const QString& target);
    // Syncs `temporary`, renames it to `target` and syncs the directory. On failure the
    // temporary file is removed and `target` is as it was.
    static bool commit(const QString& temporary, const QString& target, Error* error);
    // Removes a file with the journal files SQLite may have left beside it.
    static void discard(const QString& path);
    static bool syncFile(const QString& path);
    static void syncDirectoryOf(const QString& path);
    static Error failure(const QString& message, const QString& path);
};
