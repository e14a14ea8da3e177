#include "MainVC.h"

#include "BarButtonItem.h"
#include "Habit.h"
#include "HabitListModel.h"
#include "HabitTabsBarController.h"
#include "HabitViewController.h"
#include "Haptics.h"
#include "Localization.h"
#include "Preferences.h"
#include "QuoteCard.h"
#include "RaterCard.h"
#include "ResultsController.h"
#include "ShareManager.h"
#include "StoryboardRegistry.h"

#include <QGuiApplication>

MainVC::MainVC(QObject* parent)
    : ListViewController({}, parent), m_quoteCard(new QuoteCard(this)), m_raterCard(new RaterCard(this))
{
}

MainVC::~MainVC() = default;

HabitListModel* MainVC::habits() const
{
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
    if (Preferences::notificationPermissionRequested())
        Preferences::setDidUserDiscoverHabitOverviewScreen(true);
    auto* habits = new HabitListModel(this);
    connect(&habits->controller(), &ResultsController::didChangeObject, this,
            [](ManagedObject*, IndexPath, ResultsController::ChangeType type, IndexPath) {
                if (type == ResultsController::ChangeType::Insert)
                    Haptics::shared().play(Haptics::medium);
            });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive)
            m_quoteCard->updateWhenEnterForeground();
    });
    // Icon buttons carry a title: screen readers speak it and hovering shows it.
    auto* add = new BarButtonItem(Localization::text("accessibility.habit.add"), QStringLiteral("action-add"),
                                  [this] { onCreateHabitButtonPressed(); });
    auto* edit = new BarButtonItem(Localization::text("button.edit"), {}, [this] { onEditHabitsButtonPressed(); });
    auto* settings = new BarButtonItem(Localization::text("accessibility.settings"),
                                       QStringLiteral("action-settings"), [this] { onSettingsButtonPressed(); });
    setToolbarItems({settings, BarButtonItem::flexibleSpaceItem(nullptr), edit,
                     BarButtonItem::flexibleSpaceItem(nullptr), add});
    setModel(habits);
    m_raterCard->decide(habitsInOrder());
}

bool MainVC::pulseHint() const
{
    return !Preferences::didUserDiscoverHabitOverviewScreen();
}

void MainVC::listDidChange()
{
    setTitle(isEmpty() ? QString() : Preferences::summaryTitle());
    m_quoteCard->refresh(!isEmpty());
}

QList<Habit*> MainVC::habitsInOrder() const
{
    QList<Habit*> list;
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
    if (row < 0 || !model() || row >= model()->rowCount())
        return;
    m_selectedRow = row;
    performSegue(QLatin1String(habitTabsSegue), QVariant::fromValue<QObject*>(this));
}

void MainVC::prepare(const Segue& segue)
{
    if (segue.identifier != QLatin1String(habitTabsSegue))
        return;
    Habit* habit = segue.sender.canConvert<Habit*>() ? segue.sender.value<Habit*>()
                                                      : habitAt(m_selectedRow);
    if (!habit)
        return;
    if (auto* tabs = qobject_cast<HabitTabsBarController*>(segue.destination))
        tabs->setHabit(habit);
    HabitViewController::passHabitId(segue.destination, habit->id());
}

void MainVC::onCreateHabitButtonPressed()
{
    ViewController* wizard = StoryboardRegistry::shared().instantiate(
        QStringLiteral("Main"), QLatin1String(habitCreationIdentifier));
    present(wizard, fullScreen);
    Haptics::shared().play(Haptics::light);
}

void MainVC::shareHabit(int row)
{
    if (Habit* habit = habitAt(row))
        ShareManager::shareProgress(habit, this);
}

// The menu's and toolbar's screens (diary entry, settings, the reorder screen) arrive with
// their own issues; until then these open nothing.
void MainVC::openDiaryEntry(int) {}
void MainVC::openHabitSettings(int) {}
void MainVC::onEditHabitsButtonPressed() {}
void MainVC::onSettingsButtonPressed() {}
