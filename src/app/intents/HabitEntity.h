#pragma once

#include <QString>
#include <QUuid>

// A habit as the widget's configuration lists it: its id and its name at the time of asking.
struct HabitEntity {
    QUuid id;
    QString name;

    // What the configuration calls the value's kind.
    static QString typeDisplayName();
    // The value as a choice reads: the habit's name, unchanged.
    QString displayTitle() const { return name; }

    friend bool operator==(const HabitEntity&, const HabitEntity&) = default;
};
