/*
 * Opens a store file read-only on SQLite's "unix" VFS, which bypasses a FaultyVfs installed as the
 * default, and answers queries as text. column() is the one query path, and integrityCheck() and
 * dump() both use it. dump() builds a SELECT for each table from that table's column list. m_db
 * stays null when opening fails, and then every query returns empty.
 */
#include "StoreProbe.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

StoreProbe::StoreProbe(const QString& path)
{
    // The plain unix VFS, so a fault a test arms never reaches its own checks.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, "unix") !=
        SQLITE_OK) {
        // sqlite3_open_v2 can return a handle even when it fails, and that handle must still be
        // closed. Closing null does nothing, so the destructor closes without checking.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

StoreProbe::~StoreProbe()
{
    sqlite3_close_v2(m_db);
}

QString StoreProbe::integrityCheck()
{
    if (!m_db)
        return QStringLiteral("cannot open");
    const QStringList findings = column("PRAGMA integrity_check");
    return findings.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(m_db)) : findings.join(u'\n');
}

QStringList StoreProbe::column(const char* sql)
{
    QStringList values;
    sqlite3_stmt* statement = nullptr;
    if (!m_db || sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return values;
    int rc;
    // Each row gives its first column as UTF-8, and a NULL becomes a null QString. Any end other
    // than SQLITE_DONE discards the rows already read.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        values << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? values : QStringList();
}

QString StoreProbe::dump()
{
    QStringList rows;
    for (const char* table :
         {"Habit", "Goal", "Reward", "Investment", "Reason", "Affirmation", "DiaryEntry"}) {
        // A Goal table with columns id and name gives SELECT 'Goal|' || quote(id) || '|' ||
        // quote(id) || '|' || quote(name) FROM Goal ORDER BY id.
        const QByteArray sql = QByteArray("SELECT '") + table + "|' || quote(id)";
        // Every column, quoted, so NULL and text never look alike.
        sqlite3_stmt* info = nullptr;
        const QByteArray pragma = QByteArray("PRAGMA table_info(") + table + ")";
        QByteArray select = sql;
        if (m_db && sqlite3_prepare_v2(m_db, pragma.constData(), -1, &info, nullptr) == SQLITE_OK) {
            while (sqlite3_step(info) == SQLITE_ROW)
                select += QByteArray(" || '|' || quote(") +
                          reinterpret_cast<const char*>(sqlite3_column_text(info, 1)) + ")";
        }
        sqlite3_finalize(info);
        select += QByteArray(" FROM ") + table + " ORDER BY id";
        rows << column(select.constData());
    }
    return rows.join(u'\n');
}

QByteArray StoreProbe::fileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A hex SHA-256 of the whole file; an unreadable file gives an empty array, which never equals
    // a hash.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}
