/*
 * Opens the app's SQLite store file, checking it step by step before anything is written, moves it
 * to another place, and hands out contexts that each get their own connection. The container's
 * main connection `m_db` and `m_storePath` are set only by `loadPersistentStores` or
 * `migrateStore`. `m_unavailable` holds the error that contexts report while no store is open.
 * `loadPersistentStores` must run before `newContext` or `migrateStore` can do useful work; before
 * it, `newContext` hands out a context that fails every fetch and save. In read-only mode, opening
 * never creates, migrates, journals or cleans anything.
 */
#include "PersistentContainer.h"

#include "AppGroup.h"
#include "EntityStore.h"
#include "CrashReporter.h"
#include "ObjectContext.h"
#include "SchemaObjects.h"
#include "VisibleText.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"
#include "StoreSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {
// All errors here go through this, so each one carries an SQLite result code, a message and the
// file it concerns.
Error failure(int code, const QString& message, const QString& path)
{
    return SqliteDatabase::makeError(code, message, path);
}

// Settings every connection needs; WAL lets the widget read while the app writes.
bool configure(SqliteDatabase& db, Error* error)
{
    return db.exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL;", error);
}

// The first column of the first row, or a null QString when the statement cannot be prepared or
// yields no row; callers use `isNull()` to tell that failure apart from an ordinary answer such as
// "0".
QString singleText(SqliteDatabase& db, const char* sql)
{
    SqliteStatement statement(db.handle(), sql);
    return statement.isValid() && statement.step() ? statement.text(0) : QString();
}

// Gives -1 when the count cannot be read, so the caller gets a number in every case.
qint64 rowCount(SqliteDatabase& db, EntityKind kind)
{
    const QByteArray sql = QByteArray("SELECT count(*) FROM ") + EntityStore::table(kind);
    SqliteStatement statement(db.handle(), sql.constData());
    return statement.isValid() && statement.step() ? statement.integer(0) : -1;
}

// The copy must be whole and hold exactly what the original holds.
bool verifyCopy(SqliteDatabase& original, SqliteDatabase& copy, Error* error)
{
    // SQLite's integrity check answers a single row "ok" when it finds nothing wrong; any other
    // first row describes a problem.
    if (singleText(copy, "PRAGMA integrity_check") != QLatin1String("ok")) {
        *error = failure(SQLITE_CORRUPT, QStringLiteral("The copied store failed its integrity check"),
                         copy.path());
        return false;
    }
    if (StoreSchema::version(original) != StoreSchema::version(copy)) {
        *error = failure(SQLITE_MISMATCH, QStringLiteral("The copied store has another version"),
                         copy.path());
        return false;
    }
    // Only the row counts of the seven entity tables are compared, table by table, not the rows
    // themselves.
    for (int kind = 0; kind < entityKindCount; ++kind) {
        if (rowCount(original, EntityKind(kind)) != rowCount(copy, EntityKind(kind))) {
            *error = failure(SQLITE_MISMATCH,
                             QStringLiteral("The copied store does not hold every record"),
                             copy.path());
            return false;
        }
    }
    return true;
}

// Fsyncs the directory itself, so that a rename inside it is on disk; if the directory cannot be
// opened, it returns without syncing.
void syncDirectory(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Removes the store together with the files SQLite keeps beside it; files that are absent are
// skipped without error.
void removeWithCompanions(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    QFile::remove(path + QStringLiteral("-journal"));
}
} // namespace

// The one store is "<defaultDirectory>/<name>.sqlite", so the name "Habits" gives
// ".../Habits.sqlite". `m_unavailable` is set up front so that a context asked for before any load
// still fails with a readable reason.
PersistentContainer::PersistentContainer(const QString& name) : m_name(name)
{
    m_descriptions << StoreDescription{defaultDirectory() + QLatin1Char('/') + name +
                                       QStringLiteral(".sqlite")};
    m_unavailable = failure(SQLITE_CANTOPEN, QStringLiteral("The store has not been loaded"),
                            m_descriptions.first().path);
}

PersistentContainer::~PersistentContainer() = default;

QString PersistentContainer::defaultDirectory()
{
    return AppGroup::legacyDataPath();
}

std::unique_ptr<SqliteDatabase> PersistentContainer::openStore(const QString& path,
                                                               Error* error) const
{
    // Read-only opening takes its own path and never reaches the create or WAL steps below.
    if (m_readOnly)
        return openReadOnly(path, error);
    const bool exists = QFileInfo::exists(path);
    if (!exists) {
        // The directory and an empty private file come first, so the open that follows finds an
        // existing file and never creates one with default permissions.
        AppGroup::makePrivatePath(QFileInfo(path).absolutePath());
        // Created empty and private first; SQLite gives its journal files the same mode.
        if (!AppGroup::ensurePrivateFile(path)) {
            *error = failure(SQLITE_CANTOPEN, QStringLiteral("The store file cannot be created"),
                             path);
            return nullptr;
        }
    }
    auto db = SqliteDatabase::open(path, SqliteDatabase::OpenMode::ExistingOnly, error);
    if (!db)
        return nullptr;
    // Known from the open alone: refused before a read could leave journal files beside it.
    if (db->isReadOnly()) {
        *error = failure(SQLITE_READONLY, QStringLiteral("The store file is read-only"), path);
        return nullptr;
    }
    // Reads first: a file that is not a store fails here, before anything is written to it.
    if (singleText(*db, "SELECT count(*) FROM sqlite_master").isNull()) {
        *error = db->lastError();
        return nullptr;
    }
    // A store from a newer app or a foreign database is refused before the journal mode
    // could touch its header.
    if (!StoreSchema::check(*db, error))
        return nullptr;
    if (singleText(*db, "PRAGMA journal_mode = WAL").compare(QLatin1String("wal"),
                                                            Qt::CaseInsensitive) != 0) {
        *error = db->lastError();
        return nullptr;
    }
    // The schema is migrated only after `check` has accepted the file and WAL is on, so a
    // migration always runs in WAL mode.
    if (!configure(*db, error) || !StoreSchema::migrate(*db, error))
        return nullptr;
    return db;
}

std::unique_ptr<SqliteDatabase> PersistentContainer::openReadOnly(const QString& path,
                                                                  Error* error) const
{
    // A reader never creates the file; only the writable path does.
    if (!QFileInfo::exists(path)) {
        *error = failure(SQLITE_CANTOPEN, QStringLiteral("The store has not been created yet"), path);
        return nullptr;
    }
    auto db = SqliteDatabase::open(path, SqliteDatabase::OpenMode::ReadOnlyUntouched, error);
    if (!db || !StoreSchema::check(*db, error))
        return nullptr;
    // An older store is being (or is about to be) migrated by the app: read it only after.
    if (StoreSchema::version(*db) != StoreSchema::currentVersion) {
        *error = failure(SQLITE_SCHEMA, QStringLiteral("The store is not at the current version yet"),
                         path);
        return nullptr;
    }
    return db;
}

// An extra connection to a store that `openStore` has already checked and migrated; it only
// applies the per-connection settings. In read-only mode, every connection repeats the full
// read-only checks.
std::unique_ptr<SqliteDatabase> PersistentContainer::openConnection(Error* error) const
{
    if (m_readOnly)
        return openReadOnly(m_storePath, error);
    auto db = SqliteDatabase::open(m_storePath, SqliteDatabase::OpenMode::ExistingOnly, error);
    if (db && !configure(*db, error))
        return nullptr;
    return db;
}

// On failure, it logs and keeps the previous `m_removedForeignObjects`. When nothing was dropped,
// the list is likewise left as it was. Names are logged in the form `VisibleText::of` gives them.
void PersistentContainer::removeForeignObjects(SqliteDatabase& db)
{
    Error error;
    QStringList removed;
    if (!SchemaObjects::dropForeign(db, &removed, &error)) {
        CrashReporter::log(QStringLiteral("PersistentContainer: objects that are not the store's could not be removed: ") +
                           error.logText());
        return;
    }
    if (removed.isEmpty())
        return;
    m_removedForeignObjects = removed;
    QStringList shown;
    for (const QString& object : removed)
        shown << VisibleText::of(object);
    CrashReporter::log(QStringLiteral("PersistentContainer: removed from the store what is not its own: ") +
                       shown.join(QStringLiteral(", ")));
}

void PersistentContainer::loadPersistentStores(
    const std::function<void(const StoreDescription&, const std::optional<Error>&)>& done)
{
    // A failure stores its error in `m_unavailable`, which `newContext` reports only while `m_db`
    // is null; with several descriptions, each success replaces `m_db` and the last one wins.
    for (const StoreDescription& description : std::as_const(m_descriptions)) {
        Error error;
        auto db = openStore(description.path, &error);
        if (!db) {
            m_unavailable = error;
            done(description, error);
            continue;
        }
        // Foreign objects are dropped only from a writable store, after it has fully opened.
        if (!m_readOnly)
            removeForeignObjects(*db);
        m_db = std::move(db);
        m_storePath = description.path;
        done(description, std::nullopt);
    }
}

bool PersistentContainer::migrateStore(const QString& from, const QString& to, Error* error)
{
    // Moving is allowed only from the store that is open now; `from` must equal `m_storePath`
    // exactly.
    if (!m_db || m_storePath != from) {
        *error = failure(SQLITE_NOTFOUND, QStringLiteral("No store is open at the old location"),
                         from);
        return false;
    }
    // The destination is never overwritten.
    if (QFileInfo::exists(to)) {
        *error = failure(SQLITE_CANTOPEN, QStringLiteral("A store already exists at the new location"),
                         to);
        return false;
    }
    // The temporary file sits beside the target (for example "a.sqlite.migrating" for "a.sqlite"),
    // so the rename below stays in one directory; a leftover from an earlier attempt is cleared
    // first.
    const QString temporary = to + QStringLiteral(".migrating");
    removeWithCompanions(temporary);
    if (!AppGroup::ensurePrivateFile(temporary)) {
        *error = failure(SQLITE_CANTOPEN, QStringLiteral("The new store file cannot be created"),
                         temporary);
        return false;
    }
    bool copied = false;
    {
        auto copy = SqliteDatabase::open(temporary, SqliteDatabase::OpenMode::ExistingOnly, error);
        if (copy) {
            // A page count of -1 copies every page in one step; the step returns SQLITE_DONE only
            // when the whole database has been copied.
            sqlite3_backup* backup = sqlite3_backup_init(copy->handle(), "main", m_db->handle(),
                                                         "main");
            const int rc = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
            sqlite3_backup_finish(backup);
            if (rc != SQLITE_DONE)
                *error = copy->lastError();
            else
                copied = verifyCopy(*m_db, *copy, error);
        }
    }
    // Any failure before the rename leaves only the temporary file to clean up; `to` has not been
    // touched yet.
    if (!copied) {
        removeWithCompanions(temporary);
        return false;
    }
    // A journal without its store file belongs to nothing; it must not be replayed on the copy.
    removeWithCompanions(to);
    // On POSIX systems, a rename within one directory replaces the name in a single step, so `to`
    // is either absent or a verified copy.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) !=
        0) {
        *error = failure(SQLITE_IOERR, QStringLiteral("The new store cannot be put in place"), to);
        removeWithCompanions(temporary);
        return false;
    }
    // The new name must be on the disk before the old store may be deleted.
    syncDirectory(QFileInfo(to).absolutePath());
    // The moved file goes through the same checks as any first open, including WAL and migration.
    auto moved = openStore(to, error);
    if (!moved) {
        // The original is still whole at its old place, so the copy can go.
        removeWithCompanions(to);
        return false;
    }
    // Replacing `m_db` closes the connection to `from`; the old file itself is left on disk here.
    m_db = std::move(moved);
    m_storePath = to;
    return true;
}

// Three cases: no store loaded gives a failing context with the load error; a store whose extra
// connection cannot open gives a failing context with that error; otherwise the context gets its
// own connection.
std::unique_ptr<ObjectContext> PersistentContainer::newContext()
{
    if (!m_db)
        return std::make_unique<ObjectContext>(nullptr, m_unavailable);
    Error error;
    auto db = openConnection(&error);
    if (!db)
        return std::make_unique<ObjectContext>(nullptr, error);
    return std::make_unique<ObjectContext>(std::move(db), Error());
}
