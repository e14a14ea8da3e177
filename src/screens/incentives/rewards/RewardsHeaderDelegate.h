#pragma once

#include "HabitKinds.h"

class ViewController;

// What the incentives header asks of its screen: a new record, the list shown, a
// switch of the list, and a place to open the screens its cards lead to.
class RewardsHeaderDelegate {
public:
    virtual ~RewardsHeaderDelegate() = default;
    virtual void addIncentive() = 0;
    virtual SpendingType spendingType() const = 0;
    // Shows the other list and keeps the choice with the habit.
    virtual void spendingTypeDidChange(SpendingType type) = 0;
    virtual void presentFromHeader(ViewController* screen) = 0;
    virtual void pushFromHeader(ViewController* screen) = 0;
};
