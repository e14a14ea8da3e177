#pragma once

#include "HabitIdReceiver.h"
#include "TabBarController.h"

#include <QtQml/qqmlregistration.h>

class Habit;

// A habit opened from the list: its five tabs (overview, statistics, incentives, motivation,
// settings) in the habit's colour under its name. Each tab receives the habit's id once, and
// the first visit asks once whether goal notifications may be shown.
class HabitTabsBarController : public TabBarController, public HabitIdReceiver {
    Q_OBJECT
    Q_INTERFACES(HabitIdReceiver)
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")

public:
    explicit HabitTabsBarController(QObject* parent = nullptr);

    Habit* habit() const { return m_habit; }
    void setHabit(Habit* habit) { m_habit = habit; }
    QUuid habitId() const override { return m_habitId; }
    void setHabitId(const QUuid& id) override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;

    void styleFromHabit();

    // The tabs' screens, in order, as the storyboard names them.
    static const QStringList& tabIdentifiers();

private:
    void makeTabs();

    Habit* m_habit = nullptr;
    QUuid m_habitId;
    QColor m_barTintBefore;
};
