#pragma once

#include <QDateTime>

// One stretch of abstinence between two relapses (or up to now); computed, never stored.
struct AbstinencePeriod {
    QDateTime start;
    QDateTime end;

    double length() const { return double(start.msecsTo(end)) / 1000.0; }
    friend bool operator==(const AbstinencePeriod&, const AbstinencePeriod&) = default;
};
