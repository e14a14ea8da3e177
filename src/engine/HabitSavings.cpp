#include "HabitSavings.h"

#include "Clock.h"
#include "DiaryEntry.h"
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

double HabitSavings::moneySpentOnResets(const Habit& habit)
{
    double sum = 0;
    for (const DiaryEntry* entry : habit.diaryEntries())
        if (entry->isReset())
            sum += entry->spentMoney();
    return sum;
}

double HabitSavings::timeSpentOnResets(const Habit& habit)
{
    double sum = 0;
    for (const DiaryEntry* entry : habit.diaryEntries())
        if (entry->isReset())
            sum += entry->spentTime();
    return sum;
}

double HabitSavings::moneySpentOnRewards(const Habit& habit)
{
    double sum = 0;
    for (const Reward* reward : habit.rewards())
        if (reward->isPurchased())
            sum += reward->price();
    return sum;
}

double HabitSavings::timeSpentOnInvestments(const Habit& habit)
{
    double sum = 0;
    for (const Investment* investment : habit.investments())
        sum += investment->timeInvested();
    return sum;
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
