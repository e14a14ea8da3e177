#include "MainVC.h"

#include "BarButtonItem.h"
#include "Clock.h"
#include "Habit.h"
#include "DurationFormatter.h"
#include "HabitListModel.h"
#include "MoneyManager.h"
#include "RateManager.h"
#include "HabitSavings.h"
#include "HabitTiming.h"
#include "NamedColors.h"
#include "Haptics.h"
#include "Localization.h"
#include "NavigationController.h"
#include "Preferences.h"
#include "QuoteManager.h"
#include "ResultsController.h"
#include "StoryboardRegistry.h"

#include <QGuiApplication>

MainVC::MainVC(QObject* parent)
    : ViewController(QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Habits/MainVC.qml")), parent),
      m_quoteVisible(QuoteManager::isQuoteVisibleToday())
{
}

MainVC::~MainVC() = default;

QObject* MainVC::habitsObject() const
{
    return m_habits;
}

void MainVC::viewDidLoad()
{
    if (Preferences::notificationPermissionRequested())
        Preferences::setDidUserDiscoverHabitOverviewScreen(true);
    m_habits = new HabitListModel(this);
    connect(&m_habits->controller(), &ResultsController::didChangeObject, this,
            [this](ManagedObject*, IndexPath, ResultsController::ChangeType type, IndexPath) {
                if (type == ResultsController::ChangeType::Insert)
                    Haptics::shared().play(Haptics::medium);
            });
    connect(&m_habits->controller(), &ResultsController::didChangeContent, this,
            &MainVC::refreshSections);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            updateQuoteStateWhenEnterForeground();
    });
    auto* add = new BarButtonItem({}, QStringLiteral("action-add"), [this] { onCreateHabitButtonPressed(); });
    auto* edit = new BarButtonItem(Localization::text("button.edit"), {}, [this] { onEditHabitsButtonPressed(); });
    auto* settings = new BarButtonItem({}, QStringLiteral("action-settings"), [this] { onSettingsButtonPressed(); });
    setToolbarItems({settings, BarButtonItem::flexibleSpaceItem(nullptr), edit,
                     BarButtonItem::flexibleSpaceItem(nullptr), add});
    refreshSections();
    // Decided once per screen: the card shows when it is time to ask and a habit qualifies.
    m_rater = raterContent();
    m_raterVisible = RateManager::shouldShowRater() && m_rater.has_value();
    emit raterChanged();
}

bool MainVC::raterSecondAttempt() const
{
    return Preferences::hasUserChoseLater();
}

QString MainVC::raterMoneyText() const
{
    return m_rater && m_rater->moneySaved ? MoneyManager::currencyString(*m_rater->moneySaved)
                                          : QString();
}

QString MainVC::raterTimeText() const
{
    return m_rater && m_rater->timeSaved
               ? DurationFormatter::counterShort(*m_rater->timeSaved, false)
               : QString();
}

void MainVC::onRate()
{
    RateManager::rate();
    hideRaterCard();
}

void MainVC::onLater()
{
    Preferences::setHasUserChoseLater(true);
    RateManager::setRaterLaterDate(Clock::now());
    hideRaterCard();
}

void MainVC::onDismissForever()
{
    Preferences::setHasUserDismissedForever(true);
    hideRaterCard();
}

void MainVC::hideRaterCard()
{
    m_raterVisible = false;
    Haptics::shared().play(Haptics::light);
    emit raterChanged();
}

bool MainVC::isEmpty() const
{
    return !m_habits || m_habits->rowCount() == 0;
}

bool MainVC::pulseHint() const
{
    return !Preferences::didUserDiscoverHabitOverviewScreen();
}

void MainVC::refreshSections()
{
    if (isEmpty()) {
        setTitle(QString());
        m_quoteVisible = false;
    } else {
        setTitle(Preferences::summaryTitle());
        m_quoteVisible = QuoteManager::isQuoteVisibleToday();
        if (m_quoteVisible)
            m_quote = QuoteManager::quoteOfTheDay();
    }
    emit contentChanged();
}

Habit* MainVC::habitAt(int row) const
{
    return m_habits ? static_cast<Habit*>(m_habits->objectAt(row)) : nullptr;
}

void MainVC::selectRow(int row)
{
    m_selectedRow = row;
    // The habit's tabs arrive with their own screen; until then a tap opens nothing.
    if (StoryboardRegistry::shared().segue(identifier(), QLatin1String(habitTabsSegue)))
        performSegue(QLatin1String(habitTabsSegue), QVariant::fromValue<QObject*>(this));
}

void MainVC::prepare(const Segue& segue)
{
    if (segue.identifier != QLatin1String(habitTabsSegue))
        return;
    Habit* habit = nullptr;
    if (segue.sender.canConvert<Habit*>())
        habit = segue.sender.value<Habit*>();
    else
        habit = habitAt(m_selectedRow);
    if (habit)
        segue.destination->setProperty("habitId", habit->id());
}

void MainVC::quoteCloseButtonPressed()
{
    Preferences::setTimeOfDayWhenHideQuoteOfTheDay(Clock::now());
    Haptics::shared().play(Haptics::heavy);
    refreshSections();
}

void MainVC::updateQuoteStateWhenEnterForeground()
{
    const bool visible = QuoteManager::isQuoteVisibleToday();
    if (visible == m_quoteVisible)
        return;
    refreshSections();
}

Habit* MainVC::raterCardHabit() const
{
    QList<Habit*> candidates;
    for (int row = 0; m_habits && row < m_habits->rowCount(); ++row)
        if (Habit* habit = habitAt(row); HabitTiming::elapsedSeconds(*habit) >= 86400)
            candidates << habit;
    // The first habit with the strictly largest value wins, so ties keep the higher one.
    const auto best = [&](auto value, auto include) -> Habit* {
        Habit* chosen = nullptr;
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
    if (Habit* h = best(money, [&](Habit* x) { return money(x) > 0 && time(x) > 0; }))
        return h;
    if (Habit* h = best(money, [&](Habit* x) { return money(x) > 0; }))
        return h;
    if (Habit* h = best(time, [&](Habit* x) { return time(x) > 0; }))
        return h;
    return best([](Habit* h) { return HabitTiming::elapsedSeconds(*h); }, [](Habit*) { return true; });
}

std::optional<RaterContent> MainVC::raterContent() const
{
    Habit* habit = raterCardHabit();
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

// The menu's and toolbar's screens (diary entry, sharing, settings, the creation wizard, the
// reorder screen) arrive with their own issues; until then these open nothing.
void MainVC::openDiaryEntry(int) {}
void MainVC::shareHabit(int) {}
void MainVC::openHabitSettings(int) {}
void MainVC::onCreateHabitButtonPressed() {}
void MainVC::onEditHabitsButtonPressed() {}
void MainVC::onSettingsButtonPressed() {}
