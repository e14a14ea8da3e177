/*
 * Decides the rate card and handles its answers. decide asks RateManager whether to ask at all,
 * and only then builds content from the chosen habit; the card is visible exactly when content
 * exists. chooseHabit keeps the habits that are at least a day old and tries four rankings in
 * turn. Each answer records a preference, hides the card and plays a haptic, all reported through
 * the one changed signal.
 */
#include "RaterCard.h"

#include "Clock.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "HabitSavings.h"
#include "HabitTiming.h"
#include "Haptics.h"
#include "MoneyManager.h"
#include "NamedColors.h"
#include "Preferences.h"
#include "RateManager.h"

RaterCard::RaterCard(QObject* parent) : QObject(parent) {}

void RaterCard::decide(const QList<Habit*>& habits)
{
    // Savings are worked out only when it is time to ask at all.
    m_content = RateManager::shouldShowRater() ? content(habits) : std::nullopt;
    m_visible = m_content.has_value();
    emit changed();
}

Habit* RaterCard::chooseHabit(const QList<Habit*>& habits)
{
    QList<Habit*> candidates;
    for (Habit* habit : habits)
        if (HabitTiming::elapsedSeconds(*habit) >= 86400)
            candidates << habit;
    // The first habit with the strictly largest value wins, so ties keep the earlier one.
    const auto best = [&](auto value, auto include) -> Habit* {
        Habit* chosen = nullptr;
        // Starting at 0 is harmless, because the !chosen test lets the first included habit win
        // whatever its value.
        double top = 0;
        for (Habit* habit : std::as_const(candidates)) {
            if (!include(habit))
                continue;
            const double v = value(habit);
            if (!chosen || v > top) {
                chosen = habit;
                top = v;
            }
        }
        return chosen;
    };
    const auto money = [](Habit* h) { return HabitSavings::moneySaved(*h); };
    const auto time = [](Habit* h) { return HabitSavings::timeSaved(*h); };
    // Example: habit A saved 10 in money and no time, habit B saved 5 and two hours. B wins this
    // first ranking because only it saved both, though A saved more money.
    if (Habit* h = best(money, [&](Habit* x) { return money(x) > 0 && time(x) > 0; }))
        return h;
    if (Habit* h = best(money, [&](Habit* x) { return money(x) > 0; }))
        return h;
    if (Habit* h = best(time, [&](Habit* x) { return time(x) > 0; }))
        return h;
    // Reached only when no candidate saved anything. It picks the longest abstinence, and returns
    // null only when no habit has reached a day.
    return best([](Habit* h) { return HabitTiming::elapsedSeconds(*h); }, [](Habit*) { return true; });
}

std::optional<RaterContent> RaterCard::content(const QList<Habit*>& habits)
{
    Habit* habit = chooseHabit(habits);
    if (!habit)
        return std::nullopt;
    RaterContent content;
    content.habitIcon = habit->namedIcon().isEmpty() ? QStringLiteral("habit-default")
                                                     : habit->namedIcon();
    content.habitColor = NamedColors::shared().color(habit->namedColor());
    if (const double money = HabitSavings::moneySaved(*habit); money > 0)
        content.moneySaved = money;
    if (const double time = HabitSavings::timeSaved(*habit); time > 0)
        content.timeSaved = time;
    return content;
}

bool RaterCard::secondAttempt() const
{
    return Preferences::hasUserChoseLater();
}

QString RaterCard::moneyText() const
{
    return m_content && m_content->moneySaved ? MoneyManager::currencyString(*m_content->moneySaved)
                                              : QString();
}

QString RaterCard::timeText() const
{
    return m_content && m_content->timeSaved
               ? DurationFormatter::counterShort(*m_content->timeSaved, false)
               : QString();
}

void RaterCard::onRate()
{
    RateManager::rate();
    hide();
}

void RaterCard::onLater()
{
    Preferences::setHasUserChoseLater(true);
    // This date starts the seven-day wait RateManager checks before asking again.
    RateManager::setRaterLaterDate(Clock::now());
    hide();
}

void RaterCard::onDismissForever()
{
    Preferences::setHasUserDismissedForever(true);
    hide();
}

void RaterCard::hide()
{
    m_visible = false;
    Haptics::shared().play(Haptics::light);
    emit changed();
}
