#pragma once

#include "Error.h"

#include <QObject>

// Whether the app's store turned out to be damaged (a page SQLite cannot read, or a file that
// is not a database at all). Once it is, nothing more is written to it: a user who sees no
// habits would otherwise start over inside a damaged file. Reopening the store clears it.
class StoreHealth : public QObject {
    Q_OBJECT
public:
    static StoreHealth& shared();

    // True for SQLite's "damaged file" failures (any extended form of them).
    static bool isDamage(const Error& error);

    bool isDamaged() const { return m_damaged; }
    // Marks the store damaged when `error` says so; the first one is logged and announced.
    void report(const Error& error);
    void reset();

signals:
    void damaged();

private:
    StoreHealth() = default;
    bool m_damaged = false;
};
