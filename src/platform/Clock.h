#pragma once

#include <QDateTime>

// The one source of "now" for the whole app; tests pin it.
class Clock {
public:
    static QDateTime now();
    static void setNow(const QDateTime& pinned);
    static void advance(qint64 seconds);
    static void reset();
};
