#pragma once

#include <QtGlobal>

// What a habit's counter shows (stored in Habit::counterType).
enum class CounterType : qint16 {
    abstinenceTime = 300, // time since the abstinence started
    remainingTime = 200,  // time left until the current goal
};

// Whether a habit cost money or time (stored in Habit::preferredSpendingType).
enum class SpendingType : qint16 { money = 0, time = 1 };

// The predefined kinds of habit, in the order the template list shows them.
enum class Predefined {
    custom, alcohol, smoking, drugs, pills, porn, weed, procrastination, games, gambling, tv,
    shopping, facebook, twitter, instagram, reddit, youtube, fastfood, sugar, overeating, meat,
    soda, coffee, cursing, lie, quarrel,
};
inline constexpr int predefinedCount = int(Predefined::quarrel) + 1;
