#pragma once

#include <QList>

class Habit;
class Reward;

// What quitting a habit has saved in money and time, less what went into relapses and what
// was spent on rewards and investments. Computed on every call; the balance is not clamped.
class HabitSavings {
public:
    static double moneySaved(const Habit& habit);
    static double timeSaved(const Habit& habit);
    static double moneySpentOnResets(const Habit& habit);
    static double timeSpentOnResets(const Habit& habit);
    // Purchased rewards count even after they were removed from the list.
    static double moneySpentOnRewards(const Habit& habit);
    // Every investment counts, removed or not.
    static double timeSpentOnInvestments(const Habit& habit);
    // Newest purchase first.
    static QList<Reward*> purchasedRewards(const Habit& habit);
};
