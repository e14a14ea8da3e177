#pragma once

#include "Error.h"
#include "ObjectId.h"
#include "ResetSummary.h"

#include <QList>

#include <functional>

class ManagedObject;
class SqliteDatabase;
class SqliteStatement;

// Moves entity rows between the store and objects: one table per entity, columns in the
// entity's order with the id first (and, for children, the owning habit second).
class EntityStore {
public:
    static const char* table(EntityKind kind);
    static QList<const char*> columns(EntityKind kind);

    // Calls `row` for each stored row of the entity, the statement positioned on it.
    static bool load(SqliteDatabase& db, EntityKind kind,
                     const std::function<void(const SqliteStatement&)>& row, Error* error);
    // The stored reset entries of the habit, read from the index of resets alone: the latest
    // one's date (one step down the index), or everything summed up.
    static bool latestResetDate(SqliteDatabase& db, const QUuid& habitId, QDateTime* date,
                                Error* error);
    static bool resetSummary(SqliteDatabase& db, const QUuid& habitId, ResetSummary* summary,
                             Error* error);
    // Writes inserts, then updates, then deletes, in one transaction.
    static bool write(SqliteDatabase& db, const QList<ManagedObject*>& inserted,
                      const QList<ManagedObject*>& updated, const QList<ManagedObject*>& deleted,
                      Error* error);
};
