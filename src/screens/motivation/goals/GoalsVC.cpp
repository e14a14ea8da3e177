/*
 * Loads a habit's goals, sorts them by duration and splits them into upcoming and completed
 * against the elapsed abstinence at that moment; the shown segment becomes a list of GoalCell rows
 * for the view. Choosing an upcoming goal pins it as current and saves; deleting a personal one
 * withdraws its pending reminder, deletes it and saves. After a successful save "habitUpdated" is
 * posted and reminders are rescheduled. A "personalGoalAdded" notification reloads the lists once
 * the view has loaded.
 */
#include "GoalsVC.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "BarButtonItem.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "Goal.h"
#include "GoalCell.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "Haptics.h"
#include "Localization.h"
#include "NavigationController.h"
#include "NotificationCenter.h"
#include "ObjectContext.h"
#include "StoryboardRegistry.h"
#include "UserNotificationCenter.h"

#include <QTimer>

#include <algorithm>
#include <utility>

GoalsVC::GoalsVC(QObject* parent) : HabitViewController({}, parent)
{
    // Connected at construction, so a goal added from the editor reaches this screen even while it
    // is covered.
    connect(&NotificationCenter::defaultCenter(), &NotificationCenter::personalGoalAddedPosted, this,
            &GoalsVC::onAddedNewGoal);
}

void GoalsVC::viewDidLoad()
{
    setTitle(Localization::text("title.goals"));
    setRightBarButtonItems({new BarButtonItem(Localization::text("accessibility.goal.add"),
                                              QStringLiteral("action-add"),
                                              [this] { onAddButtonPressed(); })});
    loadGoals();
}

void GoalsVC::viewWillAppear()
{
    // The toolbar follows the segment, hidden on completed, the same rule onSegmentChanged applies
    // on a switch.
    if (NavigationController* navigation = navigationController())
        navigation->setToolbarHidden(m_segment == completed);
}

void GoalsVC::viewWillDisappear()
{
    // The screens below keep their toolbar.
    if (NavigationController* navigation = navigationController())
        navigation->setToolbarHidden(false);
}

void GoalsVC::loadGoals()
{
    m_sortedAllGoals.clear();
    m_upcomingGoals.clear();
    m_completedGoals.clear();
    if (Habit* owner = habit()) {
        m_sortedAllGoals = QList<Goal*>(owner->goals().cbegin(), owner->goals().cend());
        // A stable sort keeps the habit's own order among goals of equal duration.
        std::stable_sort(m_sortedAllGoals.begin(), m_sortedAllGoals.end(),
                         [](const Goal* a, const Goal* b) { return a->duration() < b->duration(); });
        // Taken once per load: goals do not move between segments as time passes, only on the next
        // load. With 3600 s elapsed, a 3599 s goal is completed and a 3600 s one upcoming.
        const double elapsed = HabitTiming::elapsedSeconds(*owner);
        // A goal whose duration equals the time abstained is still ahead.
        for (Goal* goal : std::as_const(m_sortedAllGoals))
            (goal->duration() < elapsed ? m_completedGoals : m_upcomingGoals) << goal;
    }
    reloadSection();
}

QList<Goal*> GoalsVC::shownGoals() const
{
    return m_segment == upcoming ? m_upcomingGoals : m_completedGoals;
}

void GoalsVC::reloadSection()
{
    // The old cells are set aside, not deleted, until the view has been told of the new list.
    const QList<QObject*> old = std::exchange(m_rows, {});
    for (Goal* goal : shownGoals()) {
        // Each cell is a child of this controller, so any cell still here is freed with it.
        auto* cell = new GoalCell(this);
        cell->configure(goal, habit());
        m_rows << cell;
    }
    emit rowsChanged();
    // The view may still be letting go of the old rows.
    for (QObject* cell : old)
        cell->deleteLater();
}

GoalCell* GoalsVC::cellAt(int row) const
{
    // value() gives null for a row out of range, so cellAt then returns nullptr.
    return qobject_cast<GoalCell*>(m_rows.value(row));
}

int GoalsVC::currentRow() const
{
    if (m_segment != upcoming || !habit())
        return -1;
    // indexOf gives -1 when the current goal is not among the upcoming ones, for example once
    // every goal is completed.
    return int(m_upcomingGoals.indexOf(HabitTiming::currentGoal(*habit())));
}

void GoalsVC::onAddedNewGoal()
{
    // Before the view loads there is nothing to refresh; viewDidLoad loads the lists itself.
    if (isViewLoaded())
        loadGoals();
}

void GoalsVC::setEmptyStateImageHidden(bool hidden)
{
    // An unchanged value emits nothing, so the view does not redraw for it.
    if (hidden == m_emptyStateImageHidden)
        return;
    m_emptyStateImageHidden = hidden;
    emit emptyStateChanged();
}

void GoalsVC::onSegmentChanged(int segment)
{
    // Any other value is ignored, with no haptic and no reload.
    if (segment != upcoming && segment != completed)
        return;
    Haptics::shared().play(Haptics::light);
    m_segment = segment;
    if (NavigationController* navigation = navigationController())
        navigation->setToolbarHidden(segment == completed);
    if (segment == upcoming) {
        setEmptyStateImageHidden(true);
    } else {
        // The picture shows once the rows have gone, not over them.
        QTimer::singleShot(200, this, [this] {
            // Checked again when the timer fires: the user may have switched back to upcoming
            // within the 200 ms.
            if (m_segment == completed)
                setEmptyStateImageHidden(!m_completedGoals.isEmpty());
        });
    }
    reloadSection();
}

void GoalsVC::onAddButtonPressed()
{
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    // Without a habit, or if the registry has no such editor, the press does nothing.
    if (!habit() || !registry.contains(QStringLiteral("TabOverview"), QStringLiteral("GoalCreationVC")))
        return;
    ViewController* editor =
        registry.instantiate(QStringLiteral("TabOverview"), QStringLiteral("GoalCreationVC"));
    // The editor gets this screen's habit id, so its applyChanges attaches the goal to the same
    // habit.
    passHabitId(editor, habitId());
    present(editor);
    Haptics::shared().play(Haptics::light);
}

void GoalsVC::didSelectRow(int row)
{
    if (m_segment != upcoming || row < 0 || row >= m_upcomingGoals.size())
        return;
    // The pointer is held by the Set action and used only when the user confirms.
    Goal* chosen = m_upcomingGoals[row];
    auto* alert = new AlertController(Localization::text("title.section.current.goal"),
                                      Localization::text("message.alert.current.goal"),
                                      AlertController::alertStyle);
    alert->addAction(Localization::text("button.set"), AlertAction::defaultStyle,
                     [this, chosen] { setCurrentGoal(chosen); });
    // The highlight goes back to the current goal.
    alert->addAction(Localization::text("button.cancel"), AlertAction::cancel, [this] { reloadSection(); });
    alert->setTintColor(habitColor());
    Haptics::shared().play(Haptics::light);
    present(alert);
}

void GoalsVC::setCurrentGoal(Goal* chosen)
{
    Haptics::shared().play(Haptics::success);
    if (!m_sortedAllGoals.contains(chosen))
        qFatal("Imposoble to not have selected goal in the list of goals");
    // All goals are unpinned before the chosen one is pinned, so after this exactly one goal in
    // the list is forced current.
    for (Goal* goal : std::as_const(m_sortedAllGoals))
        goal->setForceCurrent(false);
    chosen->setForceCurrent(true);
    // The flag starts true and takes the result the save callback reports.
    bool saved = true;
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    if (!saved) {
        // A failed save shows the generic error and redraws the rows, posting nothing and
        // scheduling nothing.
        AlertDialog::showGenericErrorIfFailed(this, false);
        reloadSection();
        return;
    }
    NotificationCenter::defaultCenter().post("habitUpdated");
    CrashReporter::log(
        QStringLiteral("GoalsVC: tableView() AlertDialog.showForConfirmations okButtonCallback"));
    GoalNotifications::scheduleNotifications(habit());
    reloadSection();
}

bool GoalsVC::canEditRow(int row) const
{
    return m_segment == upcoming && row >= 0 && row < m_upcomingGoals.size()
           && m_upcomingGoals[row]->isPersonal();
}

void GoalsVC::deleteRow(int row)
{
    if (!canEditRow(row))
        return;
    Goal* goal = m_upcomingGoals[row];
    // No reminder may fire for a goal that no longer exists.
    UserNotificationCenter::current().removePendingNotificationRequests(
        {goal->id().toString(QUuid::WithoutBraces).toUpper()});
    // Deleted before the save; a failed save takes the path below, which reschedules reminders and
    // reloads.
    goal->managedObjectContext()->deleteObject(goal);
    bool saved = true;
    CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
    if (!saved) {
        // The goal is back: so is its reminder.
        Haptics::shared().play(Haptics::error);
        AlertDialog::showGenericErrorIfFailed(this, false);
        GoalNotifications::scheduleNotifications(habit());
        loadGoals();
        return;
    }
    // Every list is taken afresh, so the deleted goal can be chosen nowhere.
    loadGoals();
    NotificationCenter::defaultCenter().post("habitUpdated");
    // A goal further up the ladder may now be among the announced ones.
    GoalNotifications::scheduleNotifications(habit());
}
