#pragma once

#include "HabitKinds.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <vector>

// The starting point of a new habit: a predefined kind with its localised name, icon,
// spending type and reasons. The creation wizard edits one shared template step by step.
class HabitTemplate {
public:
    explicit HabitTemplate(Predefined kind);

    // One fresh template per kind, in the kinds' order, custom first.
    static std::vector<std::shared_ptr<HabitTemplate>> templates();

    static const char* nameKey(Predefined kind);
    static QString iconName(Predefined kind);
    static SpendingType spendingType(Predefined kind);
    static QStringList reasonKeys(Predefined kind);

    Predefined predefinedHabit;
    QString name;
    QString icon;
    SpendingType preferredSpendingType;
    double dailySpentMoney = 0;
    double dailySpentTime = 0;
    QDateTime lastUsedDate;
    QStringList reasons;
};
