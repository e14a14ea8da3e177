#pragma once

#include "DurationFormatter.h"

#include <QString>

#include <array>

// One step of the goal ladder every new habit receives.
struct DefaultGoal {
    double duration; // seconds; exact values, not multiples of a month or a year
    DurationFormatter::Unit nameUnit;
    const char* hexColor;

    static constexpr int count = 45;
    static const std::array<DefaultGoal, count>& ladder();
    // The step's name in the current language ("2 Weeks"); the one-month and one-year steps
    // are named from a calendar span from now.
    static QString name(int step);
};
