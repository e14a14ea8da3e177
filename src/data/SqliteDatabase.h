#pragma once

#include "Error.h"

#include <QString>

#include <functional>
#include <memory>

struct sqlite3;

// One open connection to an SQLite file.
class SqliteDatabase {
public:
    // ReadOnlyUntouched reads another program's store without creating or changing a file: it
    // goes through the writer's -wal and -shm while they exist (taking only read locks), and
    // otherwise reads the file as it stands, unlocked (SQLite's immutable mode), where a plain
    // read-only open would create the -wal and -shm of a WAL store and leave them behind.
    enum class OpenMode { ExistingOnly, CreateIfMissing, ReadOnly, ReadOnlyUntouched };

    // Opens the file; nullptr with the error filled in when it cannot be opened.
    static std::unique_ptr<SqliteDatabase> open(const QString& path, OpenMode mode, Error* error);
    ~SqliteDatabase();

    sqlite3* handle() const { return m_db; }
    QString path() const { return m_path; }

    // Whether a writer's -wal and -shm lie beside the file at `path`.
    static bool hasWriterFiles(const QString& path);

    bool exec(const char* sql, Error* error = nullptr);
    bool isReadOnly() const;
    // The most recent SQLite failure of this connection, in the app's error form.
    Error lastError() const;
    static Error makeError(int code, const QString& message, const QString& path);

    // Copies this whole database over `target` with SQLite's online backup, in steps that
    // report the share done (0 to 1). A save by another connection restarts the copy, so it
    // ends with one saved state; the target changes in one transaction.
    bool copyTo(SqliteDatabase& target, const std::function<void(double)>& progress, Error* error);

private:
    SqliteDatabase(sqlite3* db, const QString& path) : m_db(db), m_path(path) {}
    sqlite3* m_db;
    QString m_path;
};
