/*
 * Wraps one SQLite connection: opening with mode-specific flags, running plain SQL, turning SQLite
 * failures into the app's Error form, and copying a whole database with the online backup API.
 * open refuses a path whose database, -wal or -journal exists but is not a regular file. It builds
 * a file URI for ReadOnlyUntouched. On success it turns on extended result codes and a 5 second
 * busy timeout. The destructor closes the connection.
 */
#include "SqliteDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <sqlite3.h>

#include <sys/stat.h>

namespace {
// SQLite would wait forever reading a FIFO (or a device) in place of a database or its
// journal; anything but a regular file is refused before it is opened.
QString specialFileAt(const QString& path)
{
    // The empty suffix checks the database path itself.
    for (const char* suffix : {"", "-wal", "-journal"}) {
        const QString candidate = path + QLatin1String(suffix);
        struct stat info {};
        // A missing file fails stat and passes; only existing non-regular files are refused.
        if (::stat(QFile::encodeName(candidate).constData(), &info) == 0 && !S_ISREG(info.st_mode))
            return candidate;
    }
    return {};
}
} // namespace

std::unique_ptr<SqliteDatabase> SqliteDatabase::open(const QString& path, OpenMode mode,
                                                     Error* error)
{
    // NOMUTEX means the connection does no locking of its own, so it must not be used by two
    // threads at once.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case OpenMode::ExistingOnly: flags |= SQLITE_OPEN_READWRITE; break;
    case OpenMode::CreateIfMissing: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case OpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    // The URI flag lets the immutable parameter added below take effect.
    case OpenMode::ReadOnlyUntouched: flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI; break;
    }
    QByteArray name = QFile::encodeName(path);
    if (mode == OpenMode::ReadOnlyUntouched) {
        // An absolute, percent-encoded file: URL, the form SQLite's URI parsing expects.
        name = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
        if (!hasWriterFiles(path))
            name += "?immutable=1";
    }
    if (const QString special = specialFileAt(path); !special.isEmpty()) {
        if (error)
            *error = makeError(SQLITE_CANTOPEN, QStringLiteral("Not a regular file"), special);
        return nullptr;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = makeError(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)),
                               path);
        // SQLite usually returns a handle even when opening fails, so it is closed after its
        // message is read.
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    // A locked database is waited on for up to 5000 ms before the call fails as busy.
    sqlite3_busy_timeout(db, 5000);
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(db, path));
}

SqliteDatabase::~SqliteDatabase()
{
    // close_v2 defers the actual close until any statements still open are finalized.
    sqlite3_close_v2(m_db);
}

bool SqliteDatabase::hasWriterFiles(const QString& path)
{
    // Both files must be present; either one alone counts as none, so an untouched open then uses
    // immutable mode.
    return QFileInfo::exists(path + QLatin1String("-wal")) &&
           QFileInfo::exists(path + QLatin1String("-shm"));
}

bool SqliteDatabase::exec(const char* sql, Error* error)
{
    // No callback is given, so any result rows are discarded.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    if (error)
        *error = lastError();
    return false;
}

bool SqliteDatabase::isReadOnly() const
{
    return sqlite3_db_readonly(m_db, "main") == 1;
}

Error SqliteDatabase::lastError() const
{
    return makeError(sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db)),
                     m_path);
}

Error SqliteDatabase::makeError(int code, const QString& message, const QString& path)
{
    Error error;
    error.domain = QStringLiteral("SQLite");
    error.code = code;
    error.description = message;
    error.userInfo.insert(QStringLiteral("path"), path);
    // The code appears in userInfo beside the path as well as in the code field.
    error.userInfo.insert(QStringLiteral("code"), code);
    return error;
}

bool SqliteDatabase::copyTo(SqliteDatabase& target, const std::function<void(double)>& progress, Error* error)
{
    // Small enough for steady progress, large enough to be quick.
    constexpr int pagesPerStep = 2048;
    // Copies this connection's main database over the target's. A failure to start is read from
    // the target's connection.
    sqlite3_backup* backup = sqlite3_backup_init(target.handle(), "main", m_db, "main");
    if (!backup) {
        *error = target.lastError();
        return false;
    }
    int rc = SQLITE_OK;
    do {
        // Each step copies up to 2048 pages, and the page count is reread after each one because
        // the source may change.
        rc = sqlite3_backup_step(backup, pagesPerStep);
        const int total = sqlite3_backup_pagecount(backup);
        // For example, 10000 pages with 3856 remaining reports 0.6144.
        if (progress && total > 0)
            progress(double(total - sqlite3_backup_remaining(backup)) / total);
        // Busy or locked steps are retried after 20 ms; the loop ends on done or any other code.
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
            QThread::msleep(20);
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    // Runs on every path, releasing the backup object even after a failure.
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        *error = makeError(rc, QString::fromUtf8(sqlite3_errstr(rc)), m_path);
        return false;
    }
    return true;
}
