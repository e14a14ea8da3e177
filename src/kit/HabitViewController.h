#pragma once

#include "HabitIdReceiver.h"
#include "ViewController.h"

class Habit;
struct ChangeSet;

// Base of the screens of one habit: resolves the habit once when the id arrives, follows
// "habitUpdated", and takes the screen away when the habit is deleted.
class HabitViewController : public ViewController, public HabitIdReceiver {
    Q_OBJECT
    Q_INTERFACES(HabitIdReceiver)
    Q_PROPERTY(QColor habitColor READ habitColor NOTIFY habitChanged)

public:
    explicit HabitViewController(const QUrl& viewSource = {}, QObject* parent = nullptr);

    QUuid habitId() const override { return m_habitId; }
    void setHabitId(const QUuid& id) override;
    // None until an id of a stored habit arrives, and again once that habit is deleted.
    Habit* habit() const { return m_habit; }
    QColor habitColor() const;

    // Hands the id on to a receiver (a screen opened from this one, or a tab).
    static bool passHabitId(QObject* receiver, const QUuid& id);

signals:
    // The habit arrived or its data changed.
    void habitChanged();

protected:
    // Called after the habit arrived and after every "habitUpdated"; screens refresh here.
    virtual void habitDidChange() {}

private:
    void contextDidChange(const ChangeSet& changes);

    QUuid m_habitId;
    Habit* m_habit = nullptr;
    QMetaObject::Connection m_contextConnection;
};
