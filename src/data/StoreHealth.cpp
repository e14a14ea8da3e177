/*
 * Keeps one process-wide damaged-store flag, set by the first damage error and announced once
 * until reset clears it.
 */
#include "StoreHealth.h"

#include "CrashReporter.h"

#include <sqlite3.h>

StoreHealth& StoreHealth::shared()
{
    static StoreHealth health;
    return health;
}

bool StoreHealth::isDamage(const Error& error)
{
    if (error.domain != QLatin1String("SQLite"))
        return false;
    // The low byte of an extended code is its primary code.
    const int primary = error.code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void StoreHealth::report(const Error& error)
{
    if (m_damaged || !isDamage(error))
        return;
    m_damaged = true;
    CrashReporter::log(QStringLiteral("!!! The store is damaged; nothing more is written to it: ") +
                       error.logText());
    emit damaged();
}

void StoreHealth::reset()
{
    m_damaged = false;
}
