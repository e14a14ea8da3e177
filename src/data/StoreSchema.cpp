#include "StoreSchema.h"

#include "SqliteDatabase.h"
#include "SqliteStatement.h"

#include <QStringList>

#include <sqlite3.h>

#include <algorithm>

namespace {
// Each step moves the store one version up; never edit a step that has shipped.
bool createTables(SqliteDatabase& db, Error* error)
{
    // Moves a store from version 0 to 1. Each child table has both a cascading habit reference and
    // a plain habitId column, and each is indexed on habit for per-habit lookups.
    return db.exec(R"sql(
CREATE TABLE Habit (
  id TEXT PRIMARY KEY NOT NULL,
  name TEXT, namedIcon TEXT, namedColor TEXT,
  position INTEGER NOT NULL DEFAULT 0,
  lastUseDateOnCreation REAL,
  counterType INTEGER NOT NULL DEFAULT 0,
  preferredSpendingType INTEGER NOT NULL DEFAULT 0,
  dailySpentMoney REAL NOT NULL DEFAULT 0,
  dailySpentTime REAL NOT NULL DEFAULT 0);
CREATE TABLE Goal (
  id TEXT PRIMARY KEY NOT NULL,
  habit TEXT REFERENCES Habit(id) ON DELETE CASCADE, habitId TEXT,
  name TEXT, duration REAL NOT NULL DEFAULT 0, hexColor TEXT,
  isPersonal INTEGER NOT NULL DEFAULT 0, isForceCurrent INTEGER NOT NULL DEFAULT 0);
CREATE TABLE Reward (
  id TEXT PRIMARY KEY NOT NULL,
  habit TEXT REFERENCES Habit(id) ON DELETE CASCADE, habitId TEXT,
  name TEXT, price REAL NOT NULL DEFAULT 0, position INTEGER NOT NULL DEFAULT 0,
  isPurchased INTEGER NOT NULL DEFAULT 0, purchaseDate REAL,
  isRemoved INTEGER NOT NULL DEFAULT 0);
CREATE TABLE Investment (
  id TEXT PRIMARY KEY NOT NULL,
  habit TEXT REFERENCES Habit(id) ON DELETE CASCADE, habitId TEXT,
  name TEXT, timeInvested REAL NOT NULL DEFAULT 0, position INTEGER NOT NULL DEFAULT 0,
  isRemoved INTEGER NOT NULL DEFAULT 0);
CREATE TABLE Reason (
  id TEXT PRIMARY KEY NOT NULL,
  habit TEXT REFERENCES Habit(id) ON DELETE CASCADE, habitId TEXT,
  text TEXT, position INTEGER NOT NULL DEFAULT 0);
CREATE TABLE Affirmation (
  id TEXT PRIMARY KEY NOT NULL,
  habit TEXT REFERENCES Habit(id) ON DELETE CASCADE, habitId TEXT,
  text TEXT, position INTEGER NOT NULL DEFAULT 0);
CREATE TABLE DiaryEntry (
  id TEXT PRIMARY KEY NOT NULL,
  habit TEXT REFERENCES Habit(id) ON DELETE CASCADE, habitId TEXT,
  date REAL, note TEXT, isReset INTEGER NOT NULL DEFAULT 0,
  spentMoney REAL NOT NULL DEFAULT 0, spentTime REAL NOT NULL DEFAULT 0);
CREATE INDEX Goal_habit ON Goal(habit);
CREATE INDEX Reward_habit ON Reward(habit);
CREATE INDEX Investment_habit ON Investment(habit);
CREATE INDEX Reason_habit ON Reason(habit);
CREATE INDEX Affirmation_habit ON Affirmation(habit);
CREATE INDEX DiaryEntry_habit ON DiaryEntry(habit);
)sql",
                   error);
}

// The per-second counters ask for a habit's latest relapse (one step down this index,
// however long the diary) and the savings for what relapses cost (the resets alone).
bool indexResets(SqliteDatabase& db, Error* error)
{
    // The partial index holds only reset rows. Because date is its third column, one habit's
    // resets come out ordered by date, and because spentMoney and spentTime are in the index,
    // their sums can be read without visiting the table.
    return db.exec("CREATE INDEX DiaryEntry_resets ON DiaryEntry(habit, isReset, date, "
                   "spentMoney, spentTime) WHERE isReset = 1;",
                   error);
}

// The tables check requires for a store at version 1 or later; the first step creates every one of
// them.
const char* const entityTables[] = {"Habit",  "Goal",        "Reward",    "Investment",
                                    "Reason", "Affirmation", "DiaryEntry"};

using Step = bool (*)(SqliteDatabase&, Error*);
// steps[i] moves a store from version i to i + 1, so array order is version order and a new step
// goes at the end.
const Step steps[] = {createTables, indexResets};
// Adding a step without raising currentVersion, or raising it without adding a step, stops the
// build.
static_assert(std::size(steps) == StoreSchema::currentVersion);
} // namespace

bool StoreSchema::check(SqliteDatabase& db, Error* error)
{
    const int stored = version(db);
    if (stored < 0) {
        *error = db.lastError();
        return false;
    }
    if (stored > currentVersion)
        return migrate(db, error); // reports the newer version without changing anything
    // Lists user tables only: ESCAPE makes the underscore literal, so SQLite's own tables such as
    // sqlite_sequence are left out.
    SqliteStatement tables(db.handle(), "SELECT name FROM sqlite_master WHERE type = 'table' "
                                        "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    QStringList found;
    while (tables.isValid() && tables.step())
        found << tables.text(0);
    // isValid is checked again after the loop, so a statement that failed to prepare is reported
    // as an error rather than read as an empty table list.
    if (!tables.isValid()) {
        *error = db.lastError();
        return false;
    }
    // A new file has no tables yet; ours have every entity table from version 1 on.
    const bool fresh = stored == 0 && found.isEmpty();
    // The store fails if even one entity table is missing; extra tables do not matter.
    const bool ours = stored > 0 && std::all_of(std::begin(entityTables), std::end(entityTables),
                                                [&](const char* name) {
                                                    return found.contains(QLatin1String(name));
                                                });
    if (fresh || ours)
        return true;
    // A sound database of another program, not a damaged store: nothing is ever restored over it.
    *error = SqliteDatabase::makeError(SQLITE_FORMAT,
                                       QStringLiteral("The file holds a database that is not a "
                                                      "Brevant store"),
                                       db.path());
    return false;
}

int StoreSchema::version(SqliteDatabase& db)
{
    // A file that never set user_version reads 0, so a new file counts as version 0; -1 marks a
    // statement that could not be prepared or stepped.
    SqliteStatement statement(db.handle(), "PRAGMA user_version");
    return statement.isValid() && statement.step() ? statement.integer(0) : -1;
}

bool StoreSchema::migrate(SqliteDatabase& db, Error* error)
{
    const int from = version(db);
    if (from < 0) {
        *error = db.lastError();
        return false;
    }
    if (from == currentVersion)
        return true;
    if (from > currentVersion) {
        *error = SqliteDatabase::makeError(SQLITE_ERROR,
                                           QStringLiteral("The store was written by a newer "
                                                          "version of the app (version %1)")
                                               .arg(from),
                                           db.path());
        return false;
    }
    // IMMEDIATE takes SQLite's write lock at BEGIN rather than at the first write, and every step
    // plus the version update share this one transaction.
    if (!db.exec("BEGIN IMMEDIATE", error))
        return false;
    // From version 0 both steps run; from version 1 only steps[1], the resets index. Here from
    // lies between 0 and currentVersion - 1, so it indexes steps directly.
    for (int step = from; step < currentVersion; ++step) {
        if (!steps[step](db, error)) {
            // The rollback's own result is ignored, so error keeps the step's failure.
            db.exec("ROLLBACK");
            return false;
        }
    }
    // The version is set inside the transaction, so it commits or rolls back together with the
    // steps.
    const QByteArray setVersion = "PRAGMA user_version = " + QByteArray::number(currentVersion);
    // If either the version write or COMMIT fails, the rollback discards the uncommitted schema
    // changes.
    if (!db.exec(setVersion.constData(), error) || !db.exec("COMMIT", error)) {
        db.exec("ROLLBACK");
        return false;
    }
    return true;
}
