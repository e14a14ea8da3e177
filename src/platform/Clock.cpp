/*
 * Returns the current UTC time unless a pinned time is set. advance() pins the clock too, starting
 * from the real time when nothing was pinned.
 */
#include "Clock.h"

namespace {
QDateTime pinnedNow;
}

QDateTime Clock::now()
{
    return pinnedNow.isValid() ? pinnedNow : QDateTime::currentDateTimeUtc();
}

void Clock::setNow(const QDateTime& pinned)
{
    pinnedNow = pinned.toUTC();
}

void Clock::advance(qint64 seconds)
{
    pinnedNow = now().addSecs(seconds);
}

void Clock::reset()
{
    pinnedNow = QDateTime();
}
