/*
 * Builds each entity's SQL from its table name and column list and runs it through SQLite
 * statements. load steps a SELECT over every row, and the reset queries read one aggregate row.
 * write runs inserts, updates and deletes in one transaction, with one cached statement per kind
 * and operation. The column order is the single source for both binding and reading, so a change
 * to an entity's columns() changes every statement of that kind at once.
 */
#include "EntityStore.h"

#include "Affirmation.h"
#include "DiaryEntry.h"
#include "Goal.h"
#include "Habit.h"
#include "Investment.h"
#include "ManagedObject.h"
#include "Reason.h"
#include "Reward.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"

#include <QByteArrayList>

namespace {
// Columns come out in columns() order, so readRow's 0-based indices line up; for DiaryEntry, date
// is column 3.
QByteArray selectSql(EntityKind kind)
{
    QByteArrayList names;
    for (const char* column : EntityStore::columns(kind))
        names << column;
    return "SELECT " + names.join(", ") + " FROM " + EntityStore::table(kind);
}

QByteArray insertSql(EntityKind kind)
{
    QByteArrayList names, params;
    const auto columns = EntityStore::columns(kind);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        names << columns[i];
        // Parameters are numbered from 1 in column order: DiaryEntry's eight columns become ?1 to
        // ?8.
        params << "?" + QByteArray::number(i + 1);
    }
    return QByteArray("INSERT INTO ") + EntityStore::table(kind) + " (" + names.join(", ") +
           ") VALUES (" + params.join(", ") + ")";
}

QByteArray updateSql(EntityKind kind)
{
    QByteArrayList sets;
    const auto columns = EntityStore::columns(kind);
    // Starting at 1 skips the id column, but each parameter keeps its column's number, as in
    // "habit = ?2, habitId = ?3". With the id as ?1 in WHERE, an update takes the same bindings as
    // an insert.
    for (qsizetype i = 1; i < columns.size(); ++i)
        sets << QByteArray(columns[i]) + " = ?" + QByteArray::number(i + 1);
    return QByteArray("UPDATE ") + EntityStore::table(kind) + " SET " + sets.join(", ") +
           " WHERE id = ?1";
}

QByteArray deleteSql(EntityKind kind)
{
    return QByteArray("DELETE FROM ") + EntityStore::table(kind) + " WHERE id = ?1";
}

// Runs one statement per object, binding the whole row (or only the id for deletes).
class RowWriter {
public:
    // idOnly marks deletes, which bind just the id at ?1 and ignore the bind callback, so it may
    // be empty.
    RowWriter(SqliteDatabase& db, QByteArray (*sqlFor)(EntityKind), bool idOnly)
        : m_db(db), m_sqlFor(sqlFor), m_idOnly(idOnly)
    {
    }

    bool write(ManagedObject* object, const std::function<void(SqliteStatement&)>& bind,
               Error* error)
    {
        // Prepared on the first object of its kind and reused for the rest of this writer's
        // objects.
        auto& statement = m_statements[int(object->entity())];
        if (!statement) {
            statement = std::make_unique<SqliteStatement>(m_db.handle(),
                                                          m_sqlFor(object->entity()).constData());
            if (!statement->isValid()) {
                *error = m_db.lastError();
                return false;
            }
        }
        // Resetting ends the previous object's run so the statement can be stepped again.
        statement->reset();
        if (m_idOnly)
            statement->bind(1, object->id());
        else
            bind(*statement);
        // Write statements yield no row, so the step's answer is not used; succeeded() tells
        // whether it ran to completion.
        statement->step();
        if (!statement->succeeded()) {
            *error = m_db.lastError();
            return false;
        }
        return true;
    }

private:
    SqliteDatabase& m_db;
    QByteArray (*m_sqlFor)(EntityKind);
    bool m_idOnly;
    // Indexed by int(kind), so entityKindCount must cover every kind.
    std::unique_ptr<SqliteStatement> m_statements[entityKindCount];
};
} // namespace

const char* EntityStore::table(EntityKind kind)
{
    switch (kind) {
    case EntityKind::Habit: return "Habit";
    case EntityKind::Goal: return "Goal";
    case EntityKind::Reward: return "Reward";
    case EntityKind::Investment: return "Investment";
    case EntityKind::Reason: return "Reason";
    case EntityKind::Affirmation: return "Affirmation";
    case EntityKind::DiaryEntry: return "DiaryEntry";
    }
    // Reached only for a value outside the enum; qFatal ends the program.
    qFatal("Unknown entity");
}

QList<const char*> EntityStore::columns(EntityKind kind)
{
    switch (kind) {
    case EntityKind::Habit: return Habit::columns();
    case EntityKind::Goal: return Goal::columns();
    case EntityKind::Reward: return Reward::columns();
    case EntityKind::Investment: return Investment::columns();
    case EntityKind::Reason: return Reason::columns();
    case EntityKind::Affirmation: return Affirmation::columns();
    case EntityKind::DiaryEntry: return DiaryEntry::columns();
    }
    qFatal("Unknown entity");
}

bool EntityStore::load(SqliteDatabase& db, EntityKind kind,
                       const std::function<void(const SqliteStatement&)>& row, Error* error)
{
    SqliteStatement statement(db.handle(), selectSql(kind).constData());
    if (!statement.isValid()) {
        *error = db.lastError();
        return false;
    }
    // step() answers true for each row and false at the end or on an error; succeeded() below
    // tells these apart.
    while (statement.step())
        row(statement);
    if (!statement.succeeded()) {
        *error = db.lastError();
        return false;
    }
    return true;
}

namespace {
// One row about a habit's resets; "isReset = 1" as the partial index DiaryEntry_resets states
// it, so only that index is read.
bool resetsRow(SqliteDatabase& db, const char* sql, const QUuid& habitId,
               const std::function<void(const SqliteStatement&)>& row, Error* error)
{
    SqliteStatement statement(db.handle(), sql);
    if (!statement.isValid()) {
        *error = db.lastError();
        return false;
    }
    statement.bind(1, habitId);
    // An aggregate query always yields one row, even when the habit has no resets, so no row means
    // an error. With no resets, MAX gives NULL while TOTAL gives 0.0.
    if (!statement.step()) {
        *error = db.lastError();
        return false;
    }
    row(statement);
    return true;
}
} // namespace

bool EntityStore::latestResetDate(SqliteDatabase& db, const QUuid& habitId, QDateTime* date,
                                  Error* error)
{
    return resetsRow(db, "SELECT MAX(date) FROM DiaryEntry WHERE habit = ?1 AND isReset = 1",
                     habitId, [date](const SqliteStatement& row) { *date = row.date(0); }, error);
}

bool EntityStore::resetSummary(SqliteDatabase& db, const QUuid& habitId, ResetSummary* summary,
                               Error* error)
{
    return resetsRow(db,
                     "SELECT MAX(date), TOTAL(spentMoney), TOTAL(spentTime) FROM DiaryEntry "
                     "WHERE habit = ?1 AND isReset = 1",
                     habitId,
                     [summary](const SqliteStatement& row) {
                         summary->latest = row.date(0);
                         summary->spentMoney = row.real(1);
                         summary->spentTime = row.real(2);
                     },
                     error);
}

bool EntityStore::write(SqliteDatabase& db, const QList<ManagedObject*>& inserted,
                        const QList<ManagedObject*>& updated,
                        const QList<ManagedObject*>& deleted, Error* error)
{
    if (!db.exec("BEGIN IMMEDIATE", error))
        return false;
    const auto bindRow = [](ManagedObject* object) {
        return [object](SqliteStatement& statement) { object->bindRow(statement); };
    };
    RowWriter inserts(db, insertSql, false), updates(db, updateSql, false),
        deletes(db, deleteSql, true);
    bool ok = true;
    // Once one write fails, ok stays false and the rest are skipped, so the first error is the one
    // kept.
    for (ManagedObject* object : inserted)
        ok = ok && inserts.write(object, bindRow(object), error);
    for (ManagedObject* object : updated)
        ok = ok && updates.write(object, bindRow(object), error);
    for (ManagedObject* object : deleted)
        ok = ok && deletes.write(object, {}, error);
    if (ok && db.exec("COMMIT", error))
        return true;
    // Also reached when COMMIT fails, undoing every write of the transaction.
    db.exec("ROLLBACK");
    return false;
}
