#include "HabitSavings.h"

#include "Clock.h"
#include "Habit.h"
#include "Investment.h"
#include "Reward.h"

#include <algorithm>

namespace {
// Savings accrue by the second from the last use entered at creation; a relapse does not
// restart them.
double accrued(const Habit& habit, double dailyAmount)
{
    const double seconds = double(habit.lastUseDateOnCreation().msecsTo(Clock::now())) / 1000.0;
    return dailyAmount / 86400.0 * seconds;
}

// Adds up what each record contributes, in the order the records are held.
template <class Records, class Amount> double sum(const Records& records, Amount amount)
{
    double total = 0;
    for (const auto* record : records)
        total += amount(record);
    return total;
}
} // namespace

double HabitSavings::moneySaved(const Habit& habit)
{
    return accrued(habit, habit.dailySpentMoney()) -
           (moneySpentOnResets(habit) + moneySpentOnRewards(habit));
}

double HabitSavings::timeSaved(const Habit& habit)
{
    return accrued(habit, habit.dailySpentTime()) -
           (timeSpentOnResets(habit) + timeSpentOnInvestments(habit));
}

// The habit keeps its resets summed up (read from the store's index while the diary is not
// loaded), so the list's rate card never reads a diary of years.
double HabitSavings::moneySpentOnResets(const Habit& habit)
{
    return habit.resetSummary().spentMoney;
}

double HabitSavings::timeSpentOnResets(const Habit& habit)
{
    return habit.resetSummary().spentTime;
}

double HabitSavings::moneySpentOnRewards(const Habit& habit)
{
    return sum(habit.rewards(),
               [](const Reward* r) { return r->isPurchased() ? r->price() : 0.0; });
}

double HabitSavings::timeSpentOnInvestments(const Habit& habit)
{
    return sum(habit.investments(), [](const Investment* i) { return i->timeInvested(); });
}

QList<Reward*> HabitSavings::purchasedRewards(const Habit& habit)
{
    QList<Reward*> purchased;
    for (Reward* reward : habit.rewards())
        if (reward->isPurchased())
            purchased << reward;
    std::stable_sort(purchased.begin(), purchased.end(), [](const Reward* a, const Reward* b) {
        return b->purchaseDate() < a->purchaseDate();
    });
    return purchased;
}
