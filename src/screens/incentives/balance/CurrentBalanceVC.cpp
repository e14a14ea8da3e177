/*
 * Works out the balance screen for one habit and one spending type. loadLists caches the
 * investments, purchased rewards and resets when a new habit arrives. viewDidLoad formats the
 * balance, the gross savings since the last use date, and the totals taken off by resets and by
 * rewards or investments, then emits loaded. The row and height getters read those caches, using
 * investments for time and purchased rewards for money.
 */
#include "CurrentBalanceVC.h"

#include "AttributedText.h"
#include "Clock.h"
#include "CrashReporter.h"
#include "CurrentBalanceCell.h"
#include "DateFormats.h"
#include "DiaryEntry.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "HabitSavings.h"
#include "HabitTiming.h"
#include "Investment.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "Reward.h"
#include "StoredSpendingType.h"

#include <algorithm>

namespace {
QFont figureFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

// An amount taken off the balance, as a negative figure (never "-0").
double taken(double amount)
{
    return 0.0 - amount;
}
} // namespace

CurrentBalanceVC::CurrentBalanceVC(QObject* parent) : HabitViewController({}, parent) {}

void CurrentBalanceVC::setSpendingTypeValue(int raw)
{
    // An invalid raw value is ignored and leaves any earlier type in place.
    if (StoredSpendingType::isValid(raw))
        m_spendingType = SpendingType(raw);
}

void CurrentBalanceVC::habitDidChange()
{
    // The lists are fixed when the habit arrives; the screen does not follow later changes.
    if (habit() && habit() != m_loadedHabit)
        loadLists();
}

void CurrentBalanceVC::loadLists()
{
    Habit* current = habit();
    m_loadedHabit = current;
    m_investments = Investment::fetchInvestments(current, false);
    m_purchasedRewards = HabitSavings::purchasedRewards(*current);
    m_resets = HabitTiming::resetEntries(*current);
    // Reversed, so the list shows resets in the opposite of the order resetEntries returns.
    std::reverse(m_resets.begin(), m_resets.end());
}

void CurrentBalanceVC::viewDidLoad()
{
    Habit* current = habit();
    if (!current)
        return;
    if (!m_spendingType) {
        // Opened without a kind: the habit's own choice rather than a stopped app.
        CrashReporter::log(QStringLiteral("CurrentBalanceVC opened without a spending type"));
        m_spendingType = StoredSpendingType::of(*current);
    }
    setBackButtonTitle(Localization::text("tab.title.incentives"));
    setTitle(Localization::text("title.current.balance"));

    const QDateTime now = Clock::now();
    // Milliseconds since the habit's last use date, as seconds; the gross savings scale the daily
    // amount by this. Example: a daily 10 over 36 hours (129600 s) gives 10 / 86400 × 129600 = 15.
    const double seconds = double(current->lastUseDateOnCreation().msecsTo(now)) / 1000.0;
    m_savingsPeriod = DateFormats::numericRange(current->lastUseDateOnCreation(), now);
    if (isTime()) {
        m_currentBalanceText = DurationFormatter::counterShort(HabitSavings::timeSaved(*current), false);
        m_currentBalance =
            AttributedText::attributed(m_currentBalanceText, figureFont(12), figureFont(28));
        m_savings = DurationFormatter::counterAbbreviated(current->dailySpentTime() / 86400.0 * seconds, false);
        m_resetsTotal = DurationFormatter::counterAbbreviated(taken(HabitSavings::timeSpentOnResets(*current)), false);
        m_rewardsOrInvestmentsTotal =
            DurationFormatter::counterAbbreviated(taken(HabitSavings::timeSpentOnInvestments(*current)), false);
    } else {
        // Money has no styled form: the attributed balance and the plain one hold the same string.
        m_currentBalance = m_currentBalanceText = MoneyManager::currencyString(HabitSavings::moneySaved(*current));
        m_savings = MoneyManager::currencyString(current->dailySpentMoney() / 86400.0 * seconds);
        m_resetsTotal = MoneyManager::currencyString(taken(HabitSavings::moneySpentOnResets(*current)));
        m_rewardsOrInvestmentsTotal =
            MoneyManager::currencyString(taken(HabitSavings::moneySpentOnRewards(*current)));
    }
    emit loaded();
}

QString CurrentBalanceVC::lbRewardsOrInvestmentsTotalSections() const
{
    // A missing spending type is also titled as investments.
    return Localization::text(isTime() || !m_spendingType ? "title.section.investments"
                                                          : "title.section.rewards.purchased");
}

QVariantList CurrentBalanceVC::resetRows() const
{
    QVariantList rows;
    for (const DiaryEntry* entry : m_resets)
        rows.append(CurrentBalanceCell::configure(*entry, isTime()));
    return rows;
}

QVariantList CurrentBalanceVC::rewardsOrInvestmentsRows() const
{
    QVariantList rows;
    if (isTime()) {
        for (const Investment* investment : m_investments)
            rows.append(CurrentBalanceCell::configure(*investment));
    } else {
        for (const Reward* reward : m_purchasedRewards)
            rows.append(CurrentBalanceCell::configure(*reward));
    }
    return rows;
}

int CurrentBalanceVC::tableViewRewardsOrInvestmentsHeight() const
{
    // The table is as tall as all its rows: three purchased rewards at a row height of 84 give
    // 252.
    return m_cellHeight * int(isTime() ? m_investments.size() : m_purchasedRewards.size());
}
