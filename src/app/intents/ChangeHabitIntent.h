#pragma once

#include "HabitEntity.h"
#include "HabitQuery.h"

#include <optional>

// The widget's configuration: which habit it shows. Running it only records the choice.
class ChangeHabitIntent {
public:
    static QString title();
    static QString habitParameterTitle();
    // The values the habit parameter offers.
    static QList<HabitEntity> habitOptions() { return HabitQuery().results(); }

    std::optional<HabitEntity> habit;

    // The habit the widget shows: the chosen one while it exists, else the default.
    std::optional<HabitEntity> resolvedHabit() const;
};
