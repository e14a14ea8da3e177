/*
 * Runs the incentives tab for the current habit. The tab owns the header and acts as its delegate.
 * It also owns two list models, rewards and investments, which setupUI builds for the habit. The
 * list on show follows m_spendingType. reloadData sets the header up again, updates the empty view
 * and emits rowsNeedReload, which every cell is connected to. Row presses open an editor or a
 * removal sheet. The cells' callbacks lead to purchase and invest, which confirm or ask for an
 * amount and then save through saveOrTell. The header's timer ticks only while the tab is on
 * screen.
 */
#include "TabIncentivesVC.h"

#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "Habit.h"
#include "HabitSavings.h"
#include "Haptics.h"
#include "Investment.h"
#include "InvestmentCell.h"
#include "InvestmentCreationVC.h"
#include "Localization.h"
#include "NavigationController.h"
#include "ObjectContext.h"
#include "ResultsController.h"
#include "ResultsListModel.h"
#include "Reward.h"
#include "RewardCell.h"
#include "RewardCreationVC.h"
#include "RewardsTabHeader.h"
#include "StoredSpendingType.h"
#include "StoryboardRegistry.h"

#include <QPointer>

#include <memory>
#include <utility>

namespace {
const QString incentivesStoryboard = QStringLiteral("TabIncentives");

// Saves the main context; a failure (already rolled back) is told with the generic error.
bool saveOrTell(ViewController* screen)
{
    // Nothing changed (0 minutes invested) is nothing to save, and no failure.
    if (!CoreDataStack::shared().context().hasChanges())
        return true;
    // The save reports through its callback. The flag set there is read straight after the call.
    bool saved = false;
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    if (!saved) {
        Haptics::shared().play(Haptics::error);
        // A failed save plays the error haptic and shows the generic error alert on the given
        // screen.
        AlertDialog::showGenericErrorIfFailed(screen, false);
    }
    return saved;
}
} // namespace

TabIncentivesVC::TabIncentivesVC(QObject* parent)
    : HabitViewController({}, parent), m_header(new RewardsTabHeader(this))
{
    m_header->setDelegate(this);
}

TabIncentivesVC::~TabIncentivesVC()
{
    // The header is a child of this tab, so the QObject base deletes it only after this class's
    // own part is gone. Clearing its delegate here keeps it from calling into that part.
    m_header->setDelegate(nullptr);
}

QObject* TabIncentivesVC::rewardsObject() const
{
    return m_rewards;
}

QObject* TabIncentivesVC::investmentsObject() const
{
    return m_investments;
}

ResultsListModel* TabIncentivesVC::activeList() const
{
    // Money shows rewards and time shows investments. Both are null until setupUI has run.
    return m_spendingType == SpendingType::money ? m_rewards : m_investments;
}

int TabIncentivesVC::numberOfRows() const
{
    const ResultsListModel* list = activeList();
    return list ? list->rowCount() : 0;
}

void TabIncentivesVC::viewDidLoad()
{
    setTabTitle(Localization::text("tab.title.incentives"));
    setTabIcon(QStringLiteral("tab-incentives"));
}

void TabIncentivesVC::viewWillAppear()
{
    // m_onScreen lets reloadData keep the header's timer stopped while the tab is hidden.
    m_onScreen = true;
    // Another tab may have changed the currency or the language meanwhile.
    reloadData();
}

void TabIncentivesVC::viewWillDisappear()
{
    HabitViewController::viewWillDisappear();
    // Another tab or a pushed screen covers the figures: no need to count them.
    m_onScreen = false;
    m_header->stop();
}

void TabIncentivesVC::habitDidChange()
{
    Habit* current = habit();
    if (!current)
        return;
    // The lists are rebuilt only when the habit itself changed; for the same habit only the data
    // reloads.
    if (current != m_listsHabit)
        setupUI();
    reloadData();
}

void TabIncentivesVC::setupUI()
{
    Habit* current = habit();
    delete m_rewards;
    delete m_investments;
    m_listsHabit = current;
    // Both lists follow the store at once, whichever of them is on show.
    m_rewards = new ResultsListModel(Reward::rewardsResultsController(current, true), this);
    // Each reward cell is owned by the object the model passes and shows the habit captured here.
    // It follows the header's money balance on every tick and rowsNeedReload on every reload.
    // Through its callbacks it reaches purchase or the refusal message.
    m_rewards->setCellFactory([this, current](ManagedObject* object, QObject* owner) {
        auto* reward = static_cast<Reward*>(object);
        auto* cell = new RewardCell(owner);
        cell->configure(reward, current);
        cell->purchaseAction = [this, reward] { purchase(reward); };
        cell->refusedAction = [this] { tellRefused(Localization::text("message.refused.reward.unaffordable")); };
        connect(m_header, &RewardsTabHeader::moneyBalanceRefreshed, cell, &RewardCell::refresh);
        connect(this, &TabIncentivesVC::rowsNeedReload, cell, &RewardCell::reconfigure);
        return cell;
    });
    m_investments = new ResultsListModel(Investment::investmentsResultsController(current, true), this);
    m_investments->setCellFactory([this, current](ManagedObject* object, QObject* owner) {
        auto* investment = static_cast<Investment*>(object);
        auto* cell = new InvestmentCell(owner);
        cell->configure(investment, current);
        // The cell passes itself so that a refused amount can shake its own row.
        cell->investAction = [this, investment, cell] { invest(investment, cell); };
        connect(this, &TabIncentivesVC::rowsNeedReload, cell, &InvestmentCell::reconfigure);
        return cell;
    });
    for (ResultsListModel* list : {m_rewards, m_investments}) {
        // An update anywhere in the round rewrites every row, as the purchase state and the
        // balance it is measured against go together.
        auto updated = std::make_shared<bool>(false);
        // Each list has one flag, shared by its two handlers. didChangeObject sets it on any
        // Update. didChangeContent reads it and clears it with std::exchange, so each round of
        // changes is judged on its own.
        connect(&list->controller(), &ResultsController::didChangeObject, this,
                [updated](ManagedObject*, IndexPath, ResultsController::ChangeType type, IndexPath) {
                    if (type == ResultsController::ChangeType::Update)
                        *updated = true;
                });
        connect(&list->controller(), &ResultsController::didChangeContent, this, [this, list, updated] {
            listDidChange(list, std::exchange(*updated, false));
        });
    }
    // The tab opens on the type stored with the habit; damaged values read as money.
    m_spendingType = StoredSpendingType::of(*current);
    emit listsChanged();
    emit spendingTypeChanged();
}

void TabIncentivesVC::listDidChange(ResultsListModel* list, bool updated)
{
    // Changes to the list that is not on show are ignored. Switching to it runs reloadData, which
    // reads it then.
    if (list != activeList())
        return;
    // An updated record reloads every row and the header. Inserts, moves and deletes only decide
    // whether the empty view shows.
    if (updated)
        reloadData();
    else
        setShowEmptyView(numberOfRows() == 0);
}

void TabIncentivesVC::setShowEmptyView(bool show)
{
    if (show != m_showEmptyView) {
        m_showEmptyView = show;
        emit showEmptyViewChanged();
    }
    // The header is told every time, because the type may have changed even when the visibility
    // did not.
    m_header->showEmptyState(m_showEmptyView, m_spendingType);
}

void TabIncentivesVC::reloadData()
{
    Habit* current = habit();
    // Nothing loads before setupUI has built the lists.
    if (!current || !m_rewards)
        return;
    // setup starts the timer. When the tab is off screen the timer is stopped straight away, so
    // the figures are filled once but do not tick.
    m_header->setup(current, m_spendingType);
    if (!m_onScreen)
        m_header->stop();
    setShowEmptyView(numberOfRows() == 0);
    emit rowsNeedReload();
}

void TabIncentivesVC::spendingTypeDidChange(SpendingType type)
{
    Habit* current = habit();
    if (!current)
        return;
    if (type != m_spendingType) {
        m_spendingType = type;
        emit spendingTypeChanged();
    }
    reloadData();
    // The tab opens on the list used last.
    current->setPreferredSpendingType(qint16(type));
    // The choice is saved at once. If the save fails, the generic error shows, but the list
    // already switched stays on screen.
    saveOrTell(this);
}

void TabIncentivesVC::presentFromHeader(ViewController* screen)
{
    present(screen);
    Haptics::shared().play(Haptics::light);
}

void TabIncentivesVC::pushFromHeader(ViewController* screen)
{
    // Without a navigation controller the screen is disposed of with deleteLater.
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(screen);
    else
        screen->deleteLater();
}

void TabIncentivesVC::addIncentive()
{
    if (m_spendingType == SpendingType::money)
        openRewardEditor(nullptr);
    else
        openInvestmentEditor(nullptr);
}

void TabIncentivesVC::didSelectRow(int row)
{
    ResultsListModel* list = activeList();
    // A row index outside the active list is ignored.
    if (!list || row < 0 || row >= list->rowCount())
        return;
    if (m_spendingType == SpendingType::time) {
        openInvestmentEditor(list->at<Investment>(row));
        return;
    }
    Reward* reward = list->at<Reward>(row);
    // A purchased reward is not edited; selecting it offers removal instead.
    if (reward->isPurchased())
        confirmRemoval(reward);
    else
        openRewardEditor(reward);
}

void TabIncentivesVC::openRewardEditor(Reward* reward)
{
    if (!habit())
        return;
    auto* editor = qobject_cast<RewardCreationVC*>(
        StoryboardRegistry::shared().instantiate(incentivesStoryboard, QStringLiteral("RewardCreationVC")));
    // Edit or create follows whether a record was given. Only an edit passes the record's id.
    editor->setIntention(reward ? RewardCreationVC::Intention::edit : RewardCreationVC::Intention::create);
    passHabitId(editor, habit()->id());
    if (reward)
        editor->setRewardId(reward->id());
    present(editor);
    Haptics::shared().play(Haptics::light);
}

void TabIncentivesVC::openInvestmentEditor(Investment* investment)
{
    if (!habit())
        return;
    auto* editor = qobject_cast<InvestmentCreationVC*>(StoryboardRegistry::shared().instantiate(
        incentivesStoryboard, QStringLiteral("InvestmentCreationVC")));
    editor->setIntention(investment ? InvestmentCreationVC::Intention::edit
                                    : InvestmentCreationVC::Intention::create);
    passHabitId(editor, habit()->id());
    if (investment)
        editor->setInvestmentId(investment->id());
    present(editor);
    Haptics::shared().play(Haptics::light);
}

void TabIncentivesVC::purchase(Reward* reward)
{
    Habit* current = habit();
    // The row's own check lets a reward through once the balance covers it; this one holds
    // when the balance fell meanwhile.
    if (!current || !reward->isAlive() || HabitSavings::moneySaved(*current) < reward->price())
        return;
    auto* sheet = new AlertController(Localization::text("title.alert.reward.purchase"),
                                      Localization::text("message.alert.reward.purchase"),
                                      AlertController::actionSheetStyle);
    // The sheet answers later. The action checks the guard and the reward's state again, since
    // either may have changed while the sheet was open.
    QPointer<TabIncentivesVC> guard(this);
    sheet->addAction(Localization::text("button.purchase"), AlertAction::defaultStyle, [guard, reward] {
        if (!guard || !reward->isAlive() || reward->isDeleted())
            return;
        // The purchase is stamped with the current clock time. The success haptic plays only when
        // the save succeeds.
        reward->setPurchased(true);
        reward->setPurchaseDate(Clock::now());
        if (saveOrTell(guard))
            Haptics::shared().play(Haptics::success);
    });
    sheet->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    sheet->setTintColor(habitColor());
    Haptics::shared().play(Haptics::light);
    present(sheet);
}

void TabIncentivesVC::confirmRemoval(Reward* reward)
{
    auto* sheet = new AlertController(Localization::text("title.alert.reward.remove"),
                                      Localization::text("message.alert.reward.remove"),
                                      AlertController::actionSheetStyle);
    QPointer<TabIncentivesVC> guard(this);
    sheet->addAction(Localization::text("button.remove"), AlertAction::destructive, [guard, reward] {
        if (!guard || !reward->isAlive() || reward->isDeleted())
            return;
        // Bought with saved money, it keeps counting against the balance: hidden, not deleted.
        reward->setRemoved(true);
        // A failed save is reported by saveOrTell, and the reward stays marked as removed in the
        // context.
        saveOrTell(guard);
    });
    sheet->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    sheet->setTintColor(habitColor());
    Haptics::shared().play(Haptics::light);
    present(sheet);
}

void TabIncentivesVC::invest(Investment* investment, InvestmentCell* cell)
{
    if (!habit())
        return;
    QPointer<TabIncentivesVC> guard(this);
    QPointer<InvestmentCell> row(cell);
    // The picker starts at 0 seconds. The amount is checked against the time saved when it is
    // picked, not when the sheet opened.
    ActionSheet::showTimeIntervalPicker(
        this, Localization::text("title.alert.investment"), Localization::text("button.invest"), 0,
        [guard, row, investment](double seconds) {
            Habit* current = guard ? guard->habit() : nullptr;
            if (!current || !investment->isAlive() || investment->isDeleted())
                return;
            // Example: with 3600 seconds saved, choosing 5400 is refused and the row shakes if it
            // still exists, while choosing 1800 adds 1800 to the time invested.
            if (seconds > HabitSavings::timeSaved(*current)) {
                guard->tellRefused(Localization::text("message.alert.investment.failed"));
                if (row)
                    row->shake();
                return;
            }
            investment->setTimeInvested(investment->timeInvested() + seconds);
            if (saveOrTell(guard))
                Haptics::shared().play(Haptics::success);
        });
}
