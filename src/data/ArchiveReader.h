#pragma once

#include "ArchiveProblem.h"
#include "ArchiveSummary.h"

#include <QString>

#include <optional>

class SqliteDatabase;

// Checks an export file completely before anything is restored from it: format, version,
// encoding, integrity, a schema that is exactly the store's plus the file's own two tables,
// sizes within ArchiveLimits, and every record (ids unique, children belonging to existing
// habits, values of the right kind, numbers finite). It works on its own copy of the file
// (with the file's -wal or -journal, folded into the copy), which it brings up to the current
// store version; the restore then takes that copy.
class ArchiveReader {
public:
    struct Result {
        std::optional<ArchiveSummary> summary; // set when the file can be restored
        ArchiveProblem problem = ArchiveProblem::none;
        QString detail; // the table and column, key or system message the problem is about
    };

    // Copies `file` to `workingCopy` (replacing what was there) and checks the copy; on a
    // problem nothing is left there. The original file is only read, and only when it is a
    // regular file: a FIFO or device is refused without waiting on it.
    static Result prepare(const QString& file, const QString& workingCopy);
    // Checks a file that is already the working copy (the restore left it after a crash).
    static Result check(const QString& workingCopy);
    // The habits and record counts of a store or export file.
    static std::optional<ArchiveSummary> summarize(SqliteDatabase& db);
    // What the user reads about a problem, in the app's language.
    static QString problemText(ArchiveProblem problem, const QString& detail);
};
