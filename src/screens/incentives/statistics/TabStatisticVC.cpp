/*
 * Owns the statistics tab's three cards as child objects and refills all of them, in order,
 * whenever the tab appears or the habit changes. The first card's button calls back into
 * showCharts(), which pushes the charts screen for the same habit.
 */
#include "TabStatisticVC.h"

#include "Habit.h"
#include "Haptics.h"
#include "Localization.h"
#include "NavigationController.h"
#include "StatsMoneyCell.h"
#include "StatsProgressCell.h"
#include "StatsTimeCell.h"
#include "StoryboardRegistry.h"

#include <QPointer>

TabStatisticVC::TabStatisticVC(QObject* parent)
    : HabitViewController({}, parent),
      m_progressCell(new StatsProgressCell(this)),
      m_moneyCell(new StatsMoneyCell(this)),
      m_timeCell(new StatsTimeCell(this))
{
    // A guarded pointer, so the callback stored in the card does nothing once the screen is gone.
    QPointer<TabStatisticVC> screen(this);
    m_progressCell->actionCardMoreStats = [screen] {
        if (screen)
            screen->showCharts();
    };
}

// Rows 0 to 2 map to the cards, which matches rowCount of 3; any other row gives nullptr.
QObject* TabStatisticVC::cellForRow(int row) const
{
    switch (row) {
    case 0: return m_progressCell;
    case 1: return m_moneyCell;
    case 2: return m_timeCell;
    default: return nullptr;
    }
}

void TabStatisticVC::viewDidLoad()
{
    setTabTitle(Localization::text("tab.title.statistic"));
    setTabIcon(QStringLiteral("tab-statistic"));
}

void TabStatisticVC::viewWillAppear()
{
    // The running period grows: the cards show the figures of the moment the tab comes up.
    onHabitUpdated();
}

void TabStatisticVC::onHabitUpdated()
{
    const Habit* current = habit();
    // With no habit, or one that is not alive or is deleted, the cards keep their last figures.
    if (!current || !current->isAlive() || current->isDeleted())
        return;
    m_progressCell->configure(current);
    m_moneyCell->configure(current);
    m_timeCell->configure(current);
}

void TabStatisticVC::showCharts()
{
    NavigationController* navigation = navigationController();
    if (!habit() || !navigation)
        return;
    ViewController* charts = StoryboardRegistry::shared().instantiate(
        QLatin1String(chartsStoryboard), QStringLiteral("ChartsAbstinenceVC"));
    // The habit id is handed over before the push, so the charts screen already knows its habit
    // when it is shown.
    passHabitId(charts, habit()->id());
    Haptics::shared().play(Haptics::light);
    navigation->pushViewController(charts);
}
