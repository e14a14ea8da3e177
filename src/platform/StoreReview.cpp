/*
 * Counts review requests in a process-wide counter and logs each one; tests read and reset the
 * count.
 */
#include "StoreReview.h"

#include "CrashReporter.h"

namespace {
int requests = 0;
}

void StoreReview::requestReview()
{
    ++requests;
    CrashReporter::log(QStringLiteral("Store review requested"));
}

int StoreReview::requestCount()
{
    return requests;
}

void StoreReview::resetForTesting()
{
    requests = 0;
}
