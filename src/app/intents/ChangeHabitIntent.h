#pragma once

#include "HabitEntity.h"
#include "HabitQuery.h"

#include <optional>

// The widget's configuration: which habit it shows. Running it only records the choice.
class ChangeHabitIntent {
public:
    static QString title();
    static QString habitParameterTitle();
    // The values the habit parameter offers: every habit, in list order. While the privacy
    // lock is on, only the habit this configuration shows, so the chooser names no other.
    QList<HabitEntity> habitOptions() const;

    std::optional<HabitEntity> habit;

    // The habit the widget shows: the chosen one while it exists, else the default.
    std::optional<HabitEntity> resolvedHabit() const;
};
