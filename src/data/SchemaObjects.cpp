/*
 * Lists a database's schema objects from sqlite_master and compares them with a reference schema.
 * Each reference is built once by migrating an empty in-memory database, adding the archive's two
 * extra tables for archives, and listing it the same way. foreign compares only type and name, so
 * a known object with a changed definition is not foreign. dropForeign removes a store's foreign
 * objects within one transaction.
 */
#include "SchemaObjects.h"

#include "ArchiveFormat.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"
#include "StoreSchema.h"

namespace {
// Ordered by type, then name, so equal schemas give equal lists.
const char* const listing =
    "SELECT type, name, tbl_name, COALESCE(sql, '') FROM sqlite_master ORDER BY type, name";

QStringList buildExpected(SchemaObjects::Expected expected)
{
    Error error;
    auto db = SqliteDatabase::open(QStringLiteral(":memory:"),
                                   SqliteDatabase::OpenMode::CreateIfMissing, &error);
    // On failure the reference is empty, and every object of a checked file then counts as
    // foreign.
    if (!db || !StoreSchema::migrate(*db, &error))
        return {};
    if (expected == SchemaObjects::Expected::archive &&
        (!db->exec(ArchiveFormat::metaTableSql) || !db->exec(ArchiveFormat::preferencesTableSql)))
        return {};
    return SchemaObjects::entries(*db);
}

const QStringList droppable{QStringLiteral("table"), QStringLiteral("index"),
                            QStringLiteral("view"), QStringLiteral("trigger")};

// Doubles inner quotes so the name reads as one identifier; for example, a"b becomes "a""b".
QByteArray quoted(const QString& name)
{
    return '"' + name.toUtf8().replace('"', "\"\"") + '"';
}
} // namespace

QStringList SchemaObjects::entries(SqliteDatabase& db)
{
    QStringList entries;
    SqliteStatement statement(db.handle(), listing);
    while (statement.isValid() && statement.step())
        entries << statement.text(0) + QLatin1Char(' ') + statement.text(1) + QLatin1Char(' ') +
                       statement.text(2) + QLatin1Char(' ') + statement.text(3);
    return entries;
}

QStringList SchemaObjects::expectedEntries(Expected expected)
{
    // Built once each, then only read: workers check files at the same time.
    static const QStringList store = buildExpected(Expected::store);
    static const QStringList archive = buildExpected(Expected::archive);
    return expected == Expected::store ? store : archive;
}

QList<SchemaObjects::Object> SchemaObjects::foreign(SqliteDatabase& db, Expected expected)
{
    QStringList known;
    for (const QString& entry : expectedEntries(expected))
        known << entry.section(QLatin1Char(' '), 0, 1);
    QList<Object> found;
    SqliteStatement statement(db.handle(), listing);
    while (statement.isValid() && statement.step()) {
        const Object object{statement.text(0), statement.text(1)};
        if (!known.contains(object.type + QLatin1Char(' ') + object.name))
            found << object;
    }
    return found;
}

bool SchemaObjects::dropForeign(SqliteDatabase& db, QStringList* dropped, Error* error)
{
    const QList<Object> objects = foreign(db, Expected::store);
    if (objects.isEmpty())
        return true;
    // IMMEDIATE takes the write lock up front, so the drops and the id reset commit together or
    // not at all.
    if (!db.exec("BEGIN IMMEDIATE", error))
        return false;
    bool ok = true;
    for (const Object& object : objects) {
        // An index SQLite made for a table's key goes with its table.
        if (object.name.startsWith(QLatin1String("sqlite_")) || !droppable.contains(object.type))
            continue;
        // For example, a view named v gives DROP VIEW IF EXISTS "v".
        const QByteArray drop =
            "DROP " + object.type.toUpper().toUtf8() + " IF EXISTS " + quoted(object.name);
        ok = db.exec(drop.constData(), error);
        if (!ok)
            break;
        *dropped << object.type + QLatin1Char(' ') + object.name;
    }
    // Any failed drop, id reset or commit rolls back and empties the list, so names are reported
    // only after a full commit.
    if (!ok || !db.exec("PRAGMA application_id = 0", error) || !db.exec("COMMIT", error)) {
        db.exec("ROLLBACK");
        dropped->clear();
        return false;
    }
    return true;
}
