/*
 * Runs the home list of habits. viewDidLoad builds the HabitListModel, plays a haptic on inserts,
 * refreshes the quote when the app becomes active, and rebuilds the toolbar and cards when the
 * language changes. Selecting a row stores it in m_selectedRow and performs the tabs segue;
 * prepare then reads that row to hand the habit to the destination. The long-press actions and
 * toolbar buttons instantiate screens from the shared StoryboardRegistry and either present them
 * or push them on the navigation controller.
 */
#include "MainVC.h"

#include "AppLanguage.h"
#include "BarButtonItem.h"
#include "Clock.h"
#include "Habit.h"
#include "HabitCell.h"
#include "HabitListModel.h"
#include "HabitSettingsVC.h"
#include "HabitTabsBarController.h"
#include "HabitViewController.h"
#include "Haptics.h"
#include "Localization.h"
#include "NavigationController.h"
#include "OrganizeItems.h"
#include "Preferences.h"
#include "QuoteCard.h"
#include "RaterCard.h"
#include "ResultsController.h"
#include "ShareManager.h"
#include "StoryboardRegistry.h"

#include <QGuiApplication>

// Both cards are parented to this controller, so they live exactly as long as it does.
MainVC::MainVC(QObject* parent)
    : ListViewController({}, parent), m_quoteCard(new QuoteCard(this)), m_raterCard(new RaterCard(this))
{
}

MainVC::~MainVC() = default;

HabitListModel* MainVC::habits() const
{
    // The cast holds only because viewDidLoad passes a HabitListModel to setModel and nothing else
    // here sets a model.
    return static_cast<HabitListModel*>(model());
}

QObject* MainVC::quoteCardObject() const
{
    return m_quoteCard;
}

QObject* MainVC::raterCardObject() const
{
    return m_raterCard;
}

void MainVC::viewDidLoad()
{
    // Once notification permission has been asked (HabitTabsBarController does that when it first
    // appears), the card pulse hint is switched off too.
    if (Preferences::notificationPermissionRequested())
        Preferences::setDidUserDiscoverHabitOverviewScreen(true);
    auto* habits = new HabitListModel(this);
    connect(&habits->controller(), &ResultsController::didChangeObject, this,
            [](ManagedObject*, IndexPath, ResultsController::ChangeType type, IndexPath) {
                // Only inserts play the medium haptic; moves, updates and deletes stay silent.
                if (type == ResultsController::ChangeType::Insert)
                    Haptics::shared().play(Haptics::medium);
            });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        // Only the transition to active refreshes the quote; going inactive or to the background
        // does nothing.
        if (s == Qt::ApplicationActive)
            m_quoteCard->updateWhenEnterForeground();
    });
    makeToolbar();
    // A language chosen in the settings speaks at once, also on the way back here.
    connect(&AppLanguage::shared(), &AppLanguage::languageChanged, this, [this] {
        // Rebuilt so the button titles are fetched again from Localization in the new language.
        makeToolbar();
        listDidChange();
        // The cards' fixed texts (the counter's label) are set up once per card; cards never
        // shown are made later, in the new language.
        for (int row = 0; model() && row < model()->rowCount(); ++row)
            if (auto* cell = qobject_cast<HabitCell*>(this->habits()->madeCellAt(row)))
                cell->setup(habitAt(row));
    });
    // The model is set after the connections above are made; until this line, model() is unset and
    // habitsInOrder() is empty.
    setModel(habits);
    // The rater card decides once per load, from the habits in display order.
    m_raterCard->decide(habitsInOrder());
}

void MainVC::makeToolbar()
{
    // Icon buttons carry a title: screen readers speak it and hovering shows it.
    auto* add = new BarButtonItem(Localization::text("accessibility.habit.add"), QStringLiteral("action-add"),
                                  [this] { onCreateHabitButtonPressed(); });
    // The edit button has no icon, only its localized title.
    auto* edit = new BarButtonItem(Localization::text("button.edit"), {}, [this] { onEditHabitsButtonPressed(); });
    auto* settings = new BarButtonItem(Localization::text("accessibility.settings"),
                                       QStringLiteral("action-settings"), [this] { onSettingsButtonPressed(); });
    // The desktop's keys for a new document and for preferences.
    add->setShortcut(QKeySequence::New);
    // Ctrl+Comma opens the settings.
    settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    // The old buttons are released with deleteLater, so each rebuild replaces the toolbar rather
    // than adding to it; actual deletion waits for the event loop.
    for (QObject* old : toolbarItems())
        old->deleteLater();
    // The buttons run left to right: settings, space, edit, space, add.
    setToolbarItems({settings, BarButtonItem::flexibleSpaceItem(nullptr), edit,
                     BarButtonItem::flexibleSpaceItem(nullptr), add});
}

void MainVC::viewWillAppear()
{
    // The list's title may have been changed in the settings.
    listDidChange();
    // This signal is pulseHint's NOTIFY, so the view reads the hint again.
    emit contentChanged();
}

bool MainVC::pulseHint() const
{
    return !Preferences::didUserDiscoverHabitOverviewScreen();
}

void MainVC::listDidChange()
{
    // An empty list shows no title, only its empty state.
    setTitle(isEmpty() ? QString() : Preferences::summaryTitle());
    m_quoteCard->refresh(!isEmpty());
}

QList<Habit*> MainVC::habitsInOrder() const
{
    QList<Habit*> list;
    // The model() check makes the list empty before viewDidLoad.
    for (int row = 0; model() && row < model()->rowCount(); ++row)
        list << habitAt(row);
    return list;
}

Habit* MainVC::habitAt(int row) const
{
    return static_cast<Habit*>(objectAt(row));
}

void MainVC::selectRow(int row)
{
    // An out-of-range row, such as -1 or rowCount, is ignored and keeps the previous selection.
    if (row < 0 || !model() || row >= model()->rowCount())
        return;
    m_selectedRow = row;
    // The sender is this controller, not a Habit, so prepare falls back to m_selectedRow.
    performSegue(QLatin1String(habitTabsSegue), QVariant::fromValue<QObject*>(this));
}

void MainVC::prepare(const Segue& segue)
{
    if (segue.identifier != QLatin1String(habitTabsSegue))
        return;
    // A Habit* sender, if some other caller passes one, takes precedence over the stored row.
    Habit* habit = segue.sender.canConvert<Habit*>() ? segue.sender.value<Habit*>()
                                                      : habitAt(m_selectedRow);
    if (!habit)
        return;
    if (auto* tabs = qobject_cast<HabitTabsBarController*>(segue.destination))
        tabs->setHabit(habit);
    // The habit id is passed to any destination, including when it is not a
    // HabitTabsBarController.
    HabitViewController::passHabitId(segue.destination, habit->id());
}

void MainVC::onCreateHabitButtonPressed()
{
    // Instantiates the wizard's navigation controller that HabitsStoryboard registers under this
    // identifier.
    ViewController* wizard = StoryboardRegistry::shared().instantiate(
        QStringLiteral("Main"), QLatin1String(habitCreationIdentifier));
    present(wizard, fullScreen);
    Haptics::shared().play(Haptics::light);
}

void MainVC::openDiaryEntry(int row)
{
    Habit* habit = habitAt(row);
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    // "TabOverview"/"DiaryEntryVC" is looked up first; if it is not registered, the call returns
    // without feedback.
    if (!habit || !registry.contains(QStringLiteral("TabOverview"), QStringLiteral("DiaryEntryVC")))
        return;
    ViewController* entry = registry.instantiate(QStringLiteral("TabOverview"), QStringLiteral("DiaryEntryVC"));
    HabitViewController::passHabitId(entry, habit->id());
    // The diary screen receives its mode and date as dynamic properties: create a new entry, dated
    // now.
    entry->setProperty("intention", QStringLiteral("create"));
    entry->setProperty("entryDate", Clock::now());
    present(entry);
    Haptics::shared().play(Haptics::light);
}

void MainVC::shareHabit(int row)
{
    // A row with no habit is ignored.
    if (Habit* habit = habitAt(row))
        ShareManager::shareProgress(habit, this);
}

void MainVC::openHabitSettings(int row)
{
    Habit* habit = habitAt(row);
    // Nothing happens without a navigation controller, because the settings are pushed, not
    // presented.
    if (!habit || !navigationController())
        return;
    auto* settings = qobject_cast<HabitSettingsVC*>(
        StoryboardRegistry::shared().instantiate(QStringLiteral("Main"), QStringLiteral("HabitSettingsVC")));
    settings->setScreenTitle(habit->name());
    // Screens opened from the settings go back to them under the list's name.
    settings->setBackButtonTitle(Preferences::summaryTitle());
    // Passing the id lets the settings screen load the habit itself.
    settings->setHabitId(habit->id());
    Haptics::shared().play(Haptics::light);
    navigationController()->pushViewController(settings);
}

void MainVC::onEditHabitsButtonPressed()
{
    // Opens the shared organize screen for habits.
    OrganizeItems::openOrganizeItems(this, OrganizeDataType::habit);
}

void MainVC::onSettingsButtonPressed()
{
    // Same rule as for the habit settings: without a navigation controller there is nowhere to
    // push.
    if (!navigationController())
        return;
    Haptics::shared().play(Haptics::light);
    navigationController()->pushViewController(
        StoryboardRegistry::shared().instantiate(QStringLiteral("Main"), QStringLiteral("SettingsVC")));
}
