/*
 * Keeps one reward row's texts in step with the habit's money balance. configure stores the reward
 * and habit and calls reconfigure. reconfigure reads the fixed texts, clears the cached state and
 * runs refresh. refresh picks a progress and a state from each balance it is handed and passes
 * them to setProgress and setState. Those two emit their signals only when what is shown changes.
 * The purchase button checks the stored progress and hands off to the callbacks the list sets.
 */
#include "RewardCell.h"

#include "Habit.h"
#include "HabitSavings.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "NamedColors.h"
#include "PercentFormat.h"
#include "Reward.h"

#include <cmath>

RewardCell::RewardCell(QObject* parent) : QObject(parent) {}

void RewardCell::configure(Reward* reward, Habit* habit)
{
    m_reward = reward;
    m_habit = habit;
    reconfigure();
}

void RewardCell::reconfigure()
{
    // While the reward or habit is missing or no longer alive, the row keeps its last texts.
    if (!m_reward || !m_habit || !m_reward->isAlive() || !m_habit->isAlive())
        return;
    m_name = m_reward->name();
    m_price = MoneyManager::currencyString(m_reward->price());
    m_color = NamedColors::shared().color(m_habit->namedColor());
    m_purchased = m_reward->isPurchased();
    // Texts of another locale or an edited reward are written again.
    m_shownPercent.reset();
    // Setting m_state back to none makes the next setState see a change, so the state text is
    // written again in the current language.
    m_state = State::none;
    emit configured();
    refresh(HabitSavings::moneySaved(*m_habit));
}

void RewardCell::refresh(double balance)
{
    if (!m_reward || !m_habit || !m_reward->isAlive())
        return;
    // A purchased reward shows a full bar whatever the balance.
    if (m_purchased) {
        setProgress(1);
        setState(State::purchased);
        return;
    }
    const double price = m_reward->price();
    // This test is strictly above. A balance exactly equal to a positive price falls through:
    // progress comes out as 1 and a countdown of zero seconds follows.
    if (balance > price) {
        setProgress(1);
        setState(State::available);
        return;
    }
    // A deficit (relapses that cost more than was saved) has to be saved up first.
    const double progress = balance >= 0 ? (price > 0 ? balance / price : 1.0) : 0.0;
    // Example with a price of 50: a balance of -20 gives progress 0 and 70 left to save; a balance
    // of 20 gives progress 0.4 and 30 left.
    const double remaining = balance >= 0 ? price - balance : std::abs(balance) + price;
    setProgress(progress);
    // At 12 a day the rate is 12/86400 per second, so 30 left is 216000 seconds away. A rate of
    // zero or below has no countdown.
    const double perSecond = m_habit->dailySpentMoney() / 86400.0;
    if (perSecond <= 0) {
        setState(State::noRate);
        return;
    }
    const double secondsFromNow = remaining / perSecond;
    setState(State::countdown, DateFormats::relativeStep(secondsFromNow), secondsFromNow);
}

void RewardCell::setProgress(double progress)
{
    const bool wasAffordable = isAffordable();
    m_progress = progress;
    // Example: progress 0.12345 puts 0.123 on the bar, a negative progress puts 0, and anything
    // from 1 up puts 1.
    const double shown = progress >= 1 ? 1.0 : std::floor(std::max(0.0, progress) * 1000.0) / 1000.0;
    const std::optional<qint64> percent = shownPercent(progress);
    // A refresh every second usually ends here. The bar step, the rounded percentage and
    // affordability have to stay the same together for nothing to be emitted.
    if (shown == m_shownProgress && percent == m_shownPercent && wasAffordable == isAffordable())
        return;
    m_shownProgress = shown;
    // The percentage text is formatted only when the rounded percentage is new or absent.
    if (!percent || percent != m_shownPercent)
        m_percentText = percentString(progress);
    m_shownPercent = percent;
    emit progressChanged();
}

void RewardCell::setState(State state, DateFormats::RelativeStep step, double secondsFromNow)
{
    // A countdown is written again only when its relative step changes, not on every second.
    if (state == m_state && (state != State::countdown || step == m_step))
        return;
    m_state = state;
    m_step = step;
    switch (state) {
    case State::purchased: m_stateText = Localization::text("label.purchased"); break;
    case State::available: m_stateText = Localization::text("label.available"); break;
    case State::countdown: m_stateText = DateFormats::relativeString(secondsFromNow); break;
    case State::noRate: m_stateText = QStringLiteral("-"); break;
    case State::none: m_stateText.clear(); break;
    }
    emit purchaseStateChanged();
}

void RewardCell::onPurchaseButtonPressed()
{
    // This uses the unrounded progress. Progress reaches 1 only when the balance covers the price,
    // so a bar drawn full at 0.9999 still refuses.
    if (m_progress < 1) {
        emit shakeRequested();
        if (refusedAction)
            refusedAction();
        return;
    }
    if (purchaseAction)
        purchaseAction();
}
