#include "DamagedStore.h"

#include "AppGroup.h"
#include "ArchiveFile.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"
#include "StoreHealth.h"
#include "StoreSchema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {
bool copyPrivately(const QString& from, const QString& to, Error* error)
{
    QFile::remove(to);
    if (!AppGroup::ensurePrivateFile(to)) {
        *error = ArchiveFile::failure(QStringLiteral("The copy cannot be created"), to);
        return false;
    }
    QFile source(from);
    QFile target(to);
    bool copied = source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly | QIODevice::Truncate);
    while (copied && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        copied = !chunk.isEmpty() && target.write(chunk) == chunk.size();
    }
    target.close();
    if (!copied || !ArchiveFile::syncFile(to)) {
        *error = ArchiveFile::failure(QStringLiteral("The damaged file cannot be copied"), to);
        QFile::remove(to);
        return false;
    }
    return true;
}

// The size of a store's log; a missing one holds as little as an empty one.
qint64 logSize(const QString& storePath)
{
    const QFileInfo info(storePath + QStringLiteral("-wal"));
    return info.exists() ? info.size() : 0;
}

// A copy made since the store file last changed, of the same sizes: nothing is written to a
// damaged store, so it holds the same bytes. (A reader may make and remove an empty log
// beside the store meanwhile; that changes nothing.)
QString earlierCopy(const QString& storePath, const QDir& directory)
{
    const QFileInfo store(storePath);
    for (const QFileInfo& copy : directory.entryInfoList({QStringLiteral("Brevant-damaged-*.sqlite")}, QDir::Files)) {
        if (copy.size() == store.size() && copy.lastModified() >= store.lastModified() &&
            logSize(copy.filePath()) == logSize(storePath))
            return copy.filePath();
    }
    return {};
}
} // namespace

bool DamagedStore::isDamaged(SqliteDatabase& db)
{
    // The schema first: the check itself answers "ok" on a file that is not a database.
    SqliteStatement schema(db.handle(), "SELECT count(*) FROM sqlite_master");
    if (!schema.isValid() || !schema.step())
        return StoreHealth::isDamage(db.lastError());
    SqliteStatement check(db.handle(), "PRAGMA quick_check");
    if (!check.isValid() || !check.step())
        return StoreHealth::isDamage(db.lastError());
    return check.text(0) != QLatin1String("ok");
}

QString DamagedStore::keepCopy(const QString& storePath, const QString& directory, Error* error)
{
    if (!AppGroup::ensurePrivateDirectory(directory)) {
        *error = ArchiveFile::failure(QStringLiteral("The backup folder cannot be made"), directory);
        return {};
    }
    if (const QString kept = earlierCopy(storePath, QDir(directory)); !kept.isEmpty())
        return kept;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString path = directory + QStringLiteral("/Brevant-damaged-%1.sqlite").arg(stamp);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = directory + QStringLiteral("/Brevant-damaged-%1-%2.sqlite").arg(stamp).arg(n);
    // The log goes first, under the name SQLite pairs with the copy: a copy without it would
    // lack the latest saves.
    const QString log = storePath + QStringLiteral("-wal");
    if (QFileInfo::exists(log) && !copyPrivately(log, path + QStringLiteral("-wal"), error))
        return {};
    if (!copyPrivately(storePath, path, error)) {
        QFile::remove(path + QStringLiteral("-wal"));
        return {};
    }
    ArchiveFile::syncDirectoryOf(path);
    return path;
}

bool DamagedStore::startAfresh(SqliteDatabase& db, Error* error)
{
    // SQLite's own way to empty a file it cannot read: a vacuum that starts from nothing.
    // The schema is asked for first (whatever it answers), so the file keeps its WAL mode.
    { SqliteStatement schema(db.handle(), "SELECT count(*) FROM sqlite_master"); }
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_RESET_DATABASE, 1, nullptr);
    const bool emptied = db.exec("VACUUM", error);
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_RESET_DATABASE, 0, nullptr);
    if (!emptied)
        return false;
    {
        SqliteStatement mode(db.handle(), "PRAGMA journal_mode = WAL");
        if (!mode.isValid() || !mode.step()) {
            *error = db.lastError();
            return false;
        }
    }
    return db.exec("PRAGMA foreign_keys = ON", error) && StoreSchema::migrate(db, error);
}
