/*
 * Checks that a context can fetch an entity's objects, and reports each failure by logging the
 * prefixed error text to CrashReporter and recording the error there.
 */
#include "Fetch.h"

#include "CrashReporter.h"
#include "ObjectContext.h"

bool Fetch::available(ObjectContext& context, EntityKind kind, const QString& failurePrefix)
{
    Error error;
    if (context.canFetch(kind, &error))
        return true;
    reportFailure(failurePrefix, error);
    return false;
}

bool Fetch::availableQuietly(ObjectContext& context, EntityKind kind)
{
    Error error;
    return context.canFetch(kind, &error);
}

void Fetch::reportFailure(const QString& failurePrefix, const Error& error)
{
    CrashReporter::log(failurePrefix + error.logText());
    CrashReporter::record(error);
}

void Fetch::reportCountFailure(const QString& prefix, const Error& error)
{
    // Counts log the full description instead of the log text.
    CrashReporter::log(prefix + error.fullDescription());
    CrashReporter::record(error);
}
