#pragma once

#include "HabitKinds.h"

class Habit;

// A habit's stored spending type as the incentives screens read it.
class StoredSpendingType {
public:
    // A stored value that is neither type (damaged data) reads as money and is logged once per
    // habit; the stored value is left as it is.
    static SpendingType of(const Habit& habit);
    // The type a segment index or a raw value names; none for any other number.
    static bool isValid(int raw) { return raw == int(SpendingType::money) || raw == int(SpendingType::time); }
};
