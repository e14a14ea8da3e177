#pragma once

#include "Error.h"

class SqliteDatabase;

// The tables of the store and their forward-only migrations, versioned by PRAGMA user_version.
class StoreSchema {
public:
    static constexpr int currentVersion = 2;

    // Brings the store up to the current version in one transaction. Fails, changing
    // nothing, for a store written by a newer version of the app.
    static bool migrate(SqliteDatabase& db, Error* error);
    // Reads only: true for an empty file or one of our stores at a version this app knows.
    // A foreign database (tables that are not ours) or a newer store is refused untouched.
    static bool check(SqliteDatabase& db, Error* error);
    static int version(SqliteDatabase& db);
};
