#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement. Values are always bound, never spliced into the SQL.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    void reset();

    void bind(int index, const QString& value);
    void bind(int index, const QUuid& value);
    void bind(int index, double value);
    void bind(int index, int value);
    void bind(int index, bool value) { bind(index, value ? 1 : 0); }
    // Instants are stored as UTC seconds since 1970; an invalid date is stored as NULL.
    void bind(int index, const QDateTime& value);
    void bindNull(int index);

    // Steps once: true while a row is available. Check resultCode() after false.
    bool step();
    int resultCode() const { return m_rc; }
    bool succeeded() const;

    int columnCount() const;
    bool isNull(int column) const;
    QString text(int column) const;
    QUuid uuid(int column) const;
    double real(int column) const;
    int integer(int column) const;
    qint64 integer64(int column) const;
    bool boolean(int column) const { return integer(column) != 0; }
    QDateTime date(int column) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = 0;
};
