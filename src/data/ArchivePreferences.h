#pragma once

#include <QVariantMap>

class SqliteDatabase;

// The preferences table of an export file: each value with its type, so that a restore
// writes back exactly the values that were exported.
class ArchivePreferences {
public:
    // Creates the table and fills it, inside the caller's transaction.
    static bool write(SqliteDatabase& db, const QVariantMap& preferences);
    // Reads the table; false with the first key that cannot be read in `badKey`.
    static bool read(SqliteDatabase& db, QVariantMap* preferences, QString* badKey);
};
