#pragma once

#include <QDateTime>

// A habit's relapses summed up: when the latest one was (invalid without any) and what they
// cost in money and time.
struct ResetSummary {
    QDateTime latest;
    double spentMoney = 0;
    double spentTime = 0;

    friend bool operator==(const ResetSummary&, const ResetSummary&) = default;
};
