/*
 * Resolves a habit from its id and keeps the screen in step. setHabitId looks the habit up and
 * watches its context; the "habitUpdated" notification calls habitDidChange and emits
 * habitChanged; contextDidChange drops the habit and leaves once it is deleted.
 */
#include "HabitViewController.h"

#include "ChangeSet.h"
#include "Habit.h"
#include "NamedColors.h"
#include "NotificationCenter.h"
#include "ObjectContext.h"

HabitViewController::HabitViewController(const QUrl& viewSource, QObject* parent)
    : ViewController(viewSource, parent)
{
    connect(&NotificationCenter::defaultCenter(), &NotificationCenter::habitUpdatedPosted, this,
            [this] {
                // A screen with no habit ignores the notification.
                if (!m_habit)
                    return;
                habitDidChange();
                emit habitChanged();
            });
}

void HabitViewController::setHabitId(const QUuid& id)
{
    m_habitId = id;
    m_habit = id.isNull() ? nullptr : Habit::getHabit(id);
    // The previous habit's context connection goes before a new one is made.
    disconnect(m_contextConnection);
    if (m_habit && m_habit->managedObjectContext())
        m_contextConnection = connect(m_habit->managedObjectContext(), &ObjectContext::objectsDidChange,
                                      this, &HabitViewController::contextDidChange);
    habitDidChange();
    emit habitChanged();
}

QColor HabitViewController::habitColor() const
{
    return m_habit ? NamedColors::shared().color(m_habit->namedColor()) : QColor();
}

bool HabitViewController::passHabitId(QObject* receiver, const QUuid& id)
{
    auto* target = qobject_cast<HabitIdReceiver*>(receiver);
    if (target)
        target->setHabitId(id);
    return target != nullptr;
}

void HabitViewController::contextDidChange(const ChangeSet& changes)
{
    // Acts when the habit is in the deleted set, no longer alive or marked deleted; any other
    // change is ignored.
    if (!m_habit || (!changes.deleted.contains(m_habit) && m_habit->isAlive() && !m_habit->isDeleted()))
        return;
    // The habit is gone: nothing of this screen means anything any more.
    m_habit = nullptr;
    disconnect(m_contextConnection);
    emit habitChanged();
    leave();
}
