#pragma once

#include "Error.h"

#include <QString>

class SqliteDatabase;

// What a restore does with a store whose file is damaged: it cannot be backed up as an
// export or written record by record, so its bytes are kept as they are and the file is
// started afresh for the restored records.
class DamagedStore {
public:
    // True when SQLite cannot read the whole file: a page that does not check out, or a
    // file that is not a database at all.
    static bool isDamaged(SqliteDatabase& db);
    // Copies the file (and the log of its last saves) into `directory`, private, under a
    // dated name beside the backups, unless an unchanged copy is there already; answers the
    // copy's path, or an empty one with the error.
    static QString keepCopy(const QString& storePath, const QString& directory, Error* error);
    // Empties the file in place, whatever its state, and sets up the current tables.
    static bool startAfresh(SqliteDatabase& db, Error* error);
};
