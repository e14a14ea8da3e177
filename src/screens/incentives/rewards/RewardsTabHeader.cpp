/*
 * Drives the incentives header. setup records the habit and spending type, clears the cached
 * figures and starts a whole-second timer whose timeout calls refresh. refresh measures the
 * seconds since the habit's start and since its creation, then updates either the money or the
 * time figures. Each figure goes through a cache that reports when its text changed, so only the
 * matching signal is emitted. For money habits every refresh also emits the balance that the
 * reward rows measure prices against. The button handlers forward to the delegate, which may be
 * null, and build the screens they lead to from the storyboard registry.
 */
#include "RewardsTabHeader.h"

#include "AttributedText.h"
#include "Clock.h"
#include "Habit.h"
#include "HabitSavings.h"
#include "HabitTiming.h"
#include "HabitViewController.h"
#include "Haptics.h"
#include "Localization.h"
#include "NamedColors.h"
#include "OrganizeItems.h"
#include "RewardsHeaderDelegate.h"
#include "StoredSpendingType.h"
#include "StoryboardRegistry.h"

#include <QTimer>

namespace {
// Figures in a family whose digits share one width, so a ticking figure does not jitter.
QFont figureFont(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

bool isGone(const Habit* habit)
{
    // A habit is gone when it is missing, no longer alive, or deleted. setup, refresh, the edit
    // button and the screen builder all check this before reading it.
    return !habit || !habit->isAlive() || habit->isDeleted();
}

const QString incentivesStoryboard = QStringLiteral("TabIncentives");
} // namespace

RewardsTabHeader::RewardsTabHeader(QObject* parent)
    : QObject(parent),
      m_timer(this),
      m_textFont(figureFont(12, QFont::DemiBold)),
      m_numbersFont(figureFont(28, QFont::Normal)),
      m_numbersFontBold(figureFont(28, QFont::DemiBold))
{
    connect(&m_timer, &WholeSecondTimer::timeout, this, &RewardsTabHeader::refresh);
}

void RewardsTabHeader::setup(Habit* habit, SpendingType spendingType)
{
    // The timer is stopped first, so a gone habit leaves the header still rather than ticking on
    // stale data.
    m_timer.stop();
    if (isGone(habit)) {
        m_habit = nullptr;
        return;
    }
    m_habit = habit;
    m_spendingType = spendingType;
    m_color = NamedColors::shared().color(habit->namedColor());
    // Another habit, type, locale or currency: every figure is written again.
    m_money = {};
    m_time = {};
    emit setupChanged();
    // One refresh runs before the timer starts, so the figures appear at once rather than after
    // the first second.
    refresh();
    m_timer.start();
}

void RewardsTabHeader::showEmptyState(bool show, SpendingType spendingType)
{
    // A signal is emitted only when the visibility or the type changes. The type is stored here as
    // well, so the empty view's image and text follow the list on show.
    if (show == m_emptyShown && spendingType == m_spendingType)
        return;
    m_emptyShown = show;
    m_spendingType = spendingType;
    emit emptyStateChanged();
}

void RewardsTabHeader::refresh()
{
    // A habit deleted while the timer runs stops it and is dropped, so later ticks do nothing.
    if (isGone(m_habit)) {
        m_timer.stop();
        m_habit = nullptr;
        return;
    }
    const double sinceStart = HabitTiming::elapsedSeconds(*m_habit);
    // The time since creation is taken in milliseconds from lastUseDateOnCreation and turned into
    // seconds.
    const double sinceCreation =
        double(m_habit->lastUseDateOnCreation().msecsTo(Clock::now())) / 1000.0;
    if (m_spendingType == SpendingType::money)
        refreshMoney(sinceStart, sinceCreation);
    else
        refreshTime(sinceStart, sinceCreation);
}

void RewardsTabHeader::refreshMoney(double sinceStart, double sinceCreation)
{
    // Money accrues at the daily amount spread over 86400 seconds. At 10 a day, 3600 seconds since
    // the start gives about 0.42 saved since the reset.
    const double perSecond = m_habit->dailySpentMoney() / 86400.0;
    const double balance = HabitSavings::moneySaved(*m_habit);
    if (m_money.balance.update(balance))
        emit currentBalanceChanged();
    if (m_money.fromReset.update(perSecond * sinceStart))
        emit savingsFromResetChanged();
    // The savings from the beginning subtract what the resets cost, so they can be lower than what
    // has accrued since creation.
    if (m_money.fromBeginning.update(perSecond * sinceCreation - HabitSavings::moneySpentOnResets(*m_habit)))
        emit savingsFromBeginingChanged();
    // This is emitted on every money tick, even when no text changed, because each reward row
    // checks its own countdown against the balance.
    emit moneyBalanceRefreshed(balance);
}

void RewardsTabHeader::refreshTime(double sinceStart, double sinceCreation)
{
    const double perSecond = m_habit->dailySpentTime() / 86400.0;
    // The rich text is rebuilt only when the counter reports a new text. The balance uses the bold
    // figure font; the other two figures use the regular one.
    if (m_time.balance.update(HabitSavings::timeSaved(*m_habit), true)) {
        m_time.balanceHtml = AttributedText::attributed(m_time.balance.text(), m_textFont, m_numbersFontBold);
        emit currentBalanceChanged();
    }
    if (m_time.fromReset.update(perSecond * sinceStart, true)) {
        m_time.fromResetHtml = AttributedText::attributed(m_time.fromReset.text(), m_textFont, m_numbersFont);
        emit savingsFromResetChanged();
    }
    const double fromBeginning = perSecond * sinceCreation - HabitSavings::timeSpentOnResets(*m_habit);
    if (m_time.fromBeginning.update(fromBeginning, true)) {
        m_time.fromBeginningHtml =
            AttributedText::attributed(m_time.fromBeginning.text(), m_textFont, m_numbersFont);
        emit savingsFromBeginingChanged();
    }
}

QString RewardsTabHeader::sectionName() const
{
    return Localization::text(m_spendingType == SpendingType::money ? "title.section.rewards"
                                                                    : "title.section.investments");
}

QString RewardsTabHeader::currentBalance() const
{
    // Each rich getter reads the time cache's HTML for time habits and the money text otherwise,
    // because money figures have no rich form.
    return figuresAttributed() ? m_time.balanceHtml : m_money.balance.text();
}

QString RewardsTabHeader::savingsFromReset() const
{
    return figuresAttributed() ? m_time.fromResetHtml : m_money.fromReset.text();
}

QString RewardsTabHeader::savingsFromBegining() const
{
    return figuresAttributed() ? m_time.fromBeginningHtml : m_money.fromBeginning.text();
}

QString RewardsTabHeader::currentBalanceText() const
{
    return figuresAttributed() ? m_time.balance.text() : m_money.balance.text();
}

QString RewardsTabHeader::savingsFromResetText() const
{
    return figuresAttributed() ? m_time.fromReset.text() : m_money.fromReset.text();
}

QString RewardsTabHeader::savingsFromBeginingText() const
{
    return figuresAttributed() ? m_time.fromBeginning.text() : m_money.fromBeginning.text();
}

QString RewardsTabHeader::emptyViewImage() const
{
    return m_spendingType == SpendingType::money ? QStringLiteral("empty-state-rewards")
                                                 : QStringLiteral("empty-state-investments");
}

QString RewardsTabHeader::emptyViewText() const
{
    return Localization::text(m_spendingType == SpendingType::money ? "message.empty.state.rewards"
                                                                    : "message.empty.state.investments");
}

void RewardsTabHeader::onSpendingTypeChange(int selectedSegmentIndex)
{
    Haptics::shared().play(Haptics::light);
    // The delay lets the switch's thumb finish sliding before the list swaps. The lambda is tied
    // to this header, so it is dropped if the header is destroyed first.
    QTimer::singleShot(spendingTypeChangeDelayMsecs, this, [this, selectedSegmentIndex] {
        // An index that names neither type ends the program through qFatal instead of showing a
        // list for an unknown type.
        if (!StoredSpendingType::isValid(selectedSegmentIndex))
            qFatal("Uknwon spending type. %d", selectedSegmentIndex);
        if (m_delegate)
            m_delegate->spendingTypeDidChange(SpendingType(selectedSegmentIndex));
    });
}

void RewardsTabHeader::onAddButtonPressed()
{
    if (m_delegate)
        m_delegate->addIncentive();
}

void RewardsTabHeader::onEditButtonPressed()
{
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    const QString storyboard = QStringLiteral("StandAloneControllers");
    const QString identifier = QStringLiteral("OrganizeItemsVC");
    // Nothing opens without a delegate, a live habit and a registered organizer screen.
    if (!m_delegate || isGone(m_habit) || !registry.contains(storyboard, identifier))
        return;
    ViewController* organize = registry.instantiate(storyboard, identifier);
    HabitViewController::passHabitId(organize, m_habit->id());
    // The organizer is told which kind of item to arrange, reward or investment, to match the list
    // on show.
    organize->setProperty("dataType", int(m_spendingType == SpendingType::money
                                              ? OrganizeDataType::reward
                                              : OrganizeDataType::investment));
    m_delegate->presentFromHeader(organize);
}

ViewController* RewardsTabHeader::incentivesScreen(const QString& identifier) const
{
    // Returns null when there is no delegate or the habit is gone; the callers then push nothing.
    if (!m_delegate || isGone(m_habit))
        return nullptr;
    ViewController* screen = StoryboardRegistry::shared().instantiate(incentivesStoryboard, identifier);
    // The kind first: the screen reads its lists when the habit arrives.
    screen->setProperty("spendingType", int(m_delegate->spendingType()));
    HabitViewController::passHabitId(screen, m_habit->id());
    return screen;
}

void RewardsTabHeader::onViewBalancePressed()
{
    // The delegate was checked inside incentivesScreen, so a non-null screen means m_delegate is
    // set.
    if (ViewController* balance = incentivesScreen(QStringLiteral("CurrentBalanceVC")))
        m_delegate->pushFromHeader(balance);
}

void RewardsTabHeader::onViewFutureSavingsPressed()
{
    if (ViewController* savings = incentivesScreen(QStringLiteral("PotentianlSavingsVC")))
        m_delegate->pushFromHeader(savings);
}
