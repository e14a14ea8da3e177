/*
 * Reorders and deletes one kind of record. setDataType checks the kind and loads m_data; names()
 * projects each record to its text for the view. moveItem reorders m_data, renumbers every
 * position and saves. Deleting goes through deleteItem or onDeleteControlPressed, then either the
 * habit confirmation alert or the revealed-row step, then commitDelete (hard or soft delete and
 * save), and finally didDelete, which drops the row once the save succeeds. type() aborts when no
 * kind is set, so setDataType must come before any move or delete.
 */
#include "OrganizeItemsVC.h"

#include "AlertController.h"
#include "CoreDataStack.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "Haptics.h"
#include "Investment.h"
#include "Localization.h"
#include "ObjectContext.h"
#include "Reason.h"
#include "Reward.h"

#include <QPointer>

#include <memory>

namespace {
// Copies the typed pointers into a list of base pointers; the records themselves are not copied.
template <class T> QList<ManagedObject*> objects(const QList<T*>& list)
{
    return QList<ManagedObject*>(list.begin(), list.end());
}

// Saves the shared context; with no completion, the save's outcome is not reported.
void save(const std::function<void(bool)>& completion = {})
{
    CoreDataStack::shared().saveContext(completion);
}
} // namespace

OrganizeItemsVC::OrganizeItemsVC(QObject* parent) : HabitViewController({}, parent)
{
    setTitle(Localization::text("title.organize"));
}

void OrganizeItemsVC::setDataType(int type)
{
    // Accepts habit through investment inclusive; any other value aborts the process.
    if (type < int(OrganizeDataType::habit) || type > int(OrganizeDataType::investment))
        qFatal("Unknown type of data to organize");
    m_dataType = type;
    // Setting the kind reloads at once, so habit() must already be set for kinds that belong to a
    // habit.
    loadData();
}

OrganizeDataType OrganizeItemsVC::type(const char* failure) const
{
    if (m_dataType == noDataType)
        qFatal("%s", failure);
    return OrganizeDataType(m_dataType);
}

void OrganizeItemsVC::loadData()
{
    // The revealed row is cleared first, so no index refers to the old list.
    revealDelete(-1);
    switch (type("Unknown type of data to organize")) {
    case OrganizeDataType::habit: m_data = objects(Habit::fetchHabits(false)); break;
    // For reasons, rewards and investments, a null habit() gives an empty list instead of a fetch.
    case OrganizeDataType::reason: m_data = habit() ? objects(Reason::fetchReasons(habit())) : QList<ManagedObject*>(); break;
    case OrganizeDataType::reward: m_data = habit() ? objects(Reward::fetchRewards(habit(), true)) : QList<ManagedObject*>(); break;
    case OrganizeDataType::investment:
        m_data = habit() ? objects(Investment::fetchInvestments(habit(), true)) : QList<ManagedObject*>();
        break;
    }
    emit dataChanged();
}

void OrganizeItemsVC::viewDidLoad()
{
    // Only a screen working on one habit takes that habit's colour.
    if (habit())
        setTintColor(habitColor());
}

QStringList OrganizeItemsVC::names() const
{
    QStringList list;
    // With no kind set this returns an empty list rather than aborting through type().
    if (m_dataType == noDataType)
        return list;
    for (ManagedObject* object : m_data) {
        switch (type("Unknown type of data to create cell")) {
        case OrganizeDataType::habit: list << static_cast<Habit*>(object)->name(); break;
        case OrganizeDataType::reason: list << static_cast<Reason*>(object)->text(); break;
        case OrganizeDataType::reward: list << static_cast<Reward*>(object)->name(); break;
        case OrganizeDataType::investment: list << static_cast<Investment*>(object)->name(); break;
        }
    }
    return list;
}

void OrganizeItemsVC::renumber()
{
    const OrganizeDataType kind = type("Unknown type of data to move item");
    const qsizetype count = m_data.size();
    for (qsizetype i = 0; i < count; ++i) {
        // Habits are listed highest position first; the others lowest first.
        const auto position = qint16(kind == OrganizeDataType::habit ? count - i : i + 1);
        switch (kind) {
        case OrganizeDataType::habit: static_cast<Habit*>(m_data[i])->setPosition(position); break;
        case OrganizeDataType::reason: static_cast<Reason*>(m_data[i])->setPosition(position); break;
        case OrganizeDataType::reward: static_cast<Reward*>(m_data[i])->setPosition(position); break;
        case OrganizeDataType::investment: static_cast<Investment*>(m_data[i])->setPosition(position); break;
        }
    }
}

void OrganizeItemsVC::moveItem(int from, int to)
{
    // Called only for its check: without a kind, the process aborts before any bounds test.
    type("Unknown type of data to move item");
    // An out-of-range index, or a move onto itself, changes nothing and saves nothing.
    if (from < 0 || from >= m_data.size() || to < 0 || to >= m_data.size() || from == to)
        return;
    // Indices shift with the move, so any revealed Delete button is hidden.
    revealDelete(-1);
    // For example, moving 0 to 2 on [a, b, c] gives [b, c, a], then renumbering writes new
    // positions for all three.
    m_data.move(from, to);
    renumber();
    emit dataChanged();
    Haptics::shared().play(Haptics::light);
    // The save has no completion, so a failed save of the new order is not reported.
    save();
}

void OrganizeItemsVC::onDeleteControlPressed(int row)
{
    if (row < 0 || row >= m_data.size())
        return;
    if (type("Unknown type of data to delete") == OrganizeDataType::habit) {
        confirmHabitDeletion(row);
        return;
    }
    Haptics::shared().play(Haptics::light);
    // Pressing the control on the row already revealed hides its button again; pressing any other
    // row moves the reveal there.
    revealDelete(row == m_revealedRow ? -1 : row);
}

void OrganizeItemsVC::revealDelete(int row)
{
    // Any out-of-range row becomes -1, and the signal fires only when the value actually changes.
    row = row >= 0 && row < m_data.size() ? row : -1;
    if (row == m_revealedRow)
        return;
    m_revealedRow = row;
    emit revealedRowChanged();
}

void OrganizeItemsVC::deleteItem(int row)
{
    if (row < 0 || row >= m_data.size())
        return;
    if (type("Unknown type of data to delete") == OrganizeDataType::habit) {
        confirmHabitDeletion(row);
        return;
    }
    // One click must not remove a record for good (a bought reward cannot be brought back).
    if (row != m_revealedRow) {
        // The first call on a row only reveals its button; a second call on the same row deletes
        // it.
        revealDelete(row);
        return;
    }
    revealDelete(-1);
    commitDelete(row);
}

void OrganizeItemsVC::confirmHabitDeletion(int row)
{
    // A habit takes years of diary with it: one click must never do that.
    auto* habitToDelete = static_cast<Habit*>(m_data[row]);
    // The alert title's placeholder gets the habit's name.
    auto* alert = new AlertController(Localization::text("title.alert.habit.delete").arg(habitToDelete->name()),
                                      Localization::text("message.alert.habit.delete"),
                                      AlertController::alertStyle);
    // The alert can outlive this screen; the guard makes a late tap do nothing.
    QPointer<OrganizeItemsVC> self(this);
    alert->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    alert->addAction(Localization::text("button.delete"), AlertAction::destructive, [self, habitToDelete] {
        if (!self)
            return;
        // The list may have moved meanwhile: find the habit again.
        const qsizetype at = self->m_data.indexOf(habitToDelete);
        if (at >= 0)
            self->commitDelete(int(at));
    });
    Haptics::shared().play(Haptics::light);
    present(alert);
}

void OrganizeItemsVC::commitDelete(int row)
{
    if (row < 0 || row >= m_data.size())
        return;
    ObjectContext& context = CoreDataStack::shared().context();
    ManagedObject* object = m_data[row];
    switch (type("Unknown type of data to delete")) {
    case OrganizeDataType::habit:
        // The habit's goal notifications are removed before the habit itself is deleted.
        GoalNotifications::removeGoalNotifications(static_cast<Habit*>(object));
        context.deleteObject(object);
        break;
    case OrganizeDataType::reason: context.deleteObject(object); break;
    case OrganizeDataType::reward:
        // A bought reward has lowered the balance: it stays, marked removed.
        if (auto* reward = static_cast<Reward*>(object); reward->isPurchased())
            reward->setRemoved(true);
        else
            context.deleteObject(object);
        break;
    case OrganizeDataType::investment:
        // An investment with time already invested is only marked removed; one with none is
        // deleted outright.
        if (auto* investment = static_cast<Investment*>(object); investment->timeInvested() > 0)
            investment->setRemoved(true);
        else
            context.deleteObject(object);
        break;
    }
    QPointer<OrganizeItemsVC> self(this);
    // The shared flag records whether the save's completion ran before saveContext returned.
    auto reported = std::make_shared<bool>(false);
    save([self, object, reported](bool saved) {
        *reported = true;
        if (self)
            self->didDelete(object, saved);
    });
    // Nothing to save (a record never stored) reports nothing: it is gone all the same.
    if (!*reported)
        didDelete(object, true);
    // For reasons only, positions are rewritten after the delete and saved again; for example,
    // deleting the second of three leaves 1, 2.
    if (m_dataType == int(OrganizeDataType::reason)) {
        renumber();
        save();
        emit dataChanged();
    }
}

void OrganizeItemsVC::didDelete(ManagedObject* object, bool saved)
{
    if (!saved) {
        // A failed save plays the error haptic and keeps the row in the list.
        Haptics::shared().play(Haptics::error);
        return;
    }
    m_data.removeOne(object);
    emit dataChanged();
}

void OrganizeItemsVC::onDoneButtonPressed()
{
    // Done only closes the screen; every change has already been saved as it was made.
    dismiss();
}
