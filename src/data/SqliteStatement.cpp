/*
 * Owns one prepared statement: binding values by 1-based parameter, stepping, and reading 0-based
 * result columns as Qt types. m_rc keeps the code of the last prepare or step, so callers can tell
 * a finished query from a failed one. A statement that fails to prepare is kept as null, which
 * isValid reports. reset lets it run again with fresh bindings.
 */
#include "SqliteStatement.h"

#include <sqlite3.h>

#include <cmath>

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
{
    // PERSISTENT tells SQLite the statement will be reused; -1 reads sql up to its terminating
    // zero.
    m_rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    if (m_rc != SQLITE_OK) {
        // Finalizing a null statement does nothing, so this is correct whether or not prepare left
        // one.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_stmt);
    // Bindings survive sqlite3_reset, so they are cleared as well; unbound parameters then read as
    // NULL.
    sqlite3_clear_bindings(m_stmt);
}

void SqliteStatement::bind(int index, const QString& value)
{
    // A null QString is stored as NULL, while an empty, non-null one is stored as text.
    if (value.isNull()) {
        bindNull(index);
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    // TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed on return.
    sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, const QUuid& value)
{
    if (value.isNull()) {
        bindNull(index);
        return;
    }
    // Stored as text without braces, a form that uuid() parses back.
    const QByteArray text = value.toByteArray(QUuid::WithoutBraces);
    sqlite3_bind_text(m_stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, double value)
{
    sqlite3_bind_double(m_stmt, index, value);
}

void SqliteStatement::bind(int index, int value)
{
    sqlite3_bind_int(m_stmt, index, value);
}

void SqliteStatement::bind(int index, const QDateTime& value)
{
    if (!value.isValid())
        bindNull(index);
    else
        sqlite3_bind_double(m_stmt, index, double(value.toMSecsSinceEpoch()) / 1000.0);
}

void SqliteStatement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
}

bool SqliteStatement::step()
{
    m_rc = sqlite3_step(m_stmt);
    // False both after the last row and on an error; m_rc tells which.
    return m_rc == SQLITE_ROW;
}

bool SqliteStatement::succeeded() const
{
    // OK covers a statement that was prepared but never stepped.
    return m_rc == SQLITE_DONE || m_rc == SQLITE_ROW || m_rc == SQLITE_OK;
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QString SqliteStatement::text(int column) const
{
    if (isNull(column))
        return {};
    // The text is fetched before its byte count, so the count matches the UTF-8 form.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
}

QUuid SqliteStatement::uuid(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // A NULL column gives a null pointer, hence a null id.
    if (!data)
        return {};
    return QUuid::fromString(QLatin1StringView(data, sqlite3_column_bytes(m_stmt, column)));
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

int SqliteStatement::integer(int column) const
{
    return sqlite3_column_int(m_stmt, column);
}

qint64 SqliteStatement::integer64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

QDateTime SqliteStatement::date(int column) const
{
    if (isNull(column))
        return {};
    const double seconds = sqlite3_column_double(m_stmt, column);
    // Rounded to the nearest millisecond and read as UTC, so 1.5 comes back as 1500 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}
