#pragma once

#include "HabitEntity.h"

#include <QList>

#include <optional>

// Lists the stored habits for the widget's configuration, always in the order of the habit
// list, reading the store again on every call so renamed and removed habits show at once.
class HabitQuery {
public:
    // The habits whose ids are asked for, in list order (not in the order asked).
    QList<HabitEntity> entities(const QList<QUuid>& identifiers) const;
    QList<HabitEntity> suggestedEntities() const;
    // The habit at the top of the list; none without habits.
    std::optional<HabitEntity> defaultResult() const;
    QList<HabitEntity> results() const { return suggestedEntities(); }
};
