#include "StatsMoneyCell.h"

#include "Habit.h"
#include "HabitSavings.h"
#include "MoneyManager.h"

void StatsMoneyCell::configure(const Habit* habit)
{
    if (!habit)
        qFatal("The statistics cards need a habit");
    m_moneyOnHabit = MoneyManager::currencyString(HabitSavings::moneySpentOnResets(*habit));
    // Rewards bought and later removed from the list were still paid for.
    m_moneyOnRewards = MoneyManager::currencyString(HabitSavings::moneySpentOnRewards(*habit));
    m_rewardsPurchased = QString::number(HabitSavings::purchasedRewards(*habit).size());
    emit configured();
}
