#pragma once

#include <QColor>
#include <QString>

#include <optional>

// What the rate card shows of one habit: its icon and colour, and its savings when positive.
struct RaterContent {
    QString habitIcon;
    QColor habitColor;
    std::optional<double> moneySaved;
    std::optional<double> timeSaved;
};
