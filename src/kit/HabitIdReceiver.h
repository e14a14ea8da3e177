#pragma once

#include <QUuid>
#include <QtPlugin>

// A screen that shows one habit: the screen that opens it, or the tab bar holding it, hands
// it the habit's id, and the screen looks the habit up itself.
class HabitIdReceiver {
public:
    virtual ~HabitIdReceiver() = default;
    virtual QUuid habitId() const = 0;
    virtual void setHabitId(const QUuid& id) = 0;
};

#define HabitIdReceiver_iid "app.brevant.HabitIdReceiver"
Q_DECLARE_INTERFACE(HabitIdReceiver, HabitIdReceiver_iid)
