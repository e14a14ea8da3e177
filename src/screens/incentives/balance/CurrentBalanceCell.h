#pragma once

#include <QVariantMap>

class DiaryEntry;
class Investment;
class Reward;

// A row of the balance screen's lists: a title and an amount ("lbTitle", "lbValue").
class CurrentBalanceCell {
public:
    static constexpr int height = 84;

    // A relapse: its date and what it cost in time or money.
    static QVariantMap configure(const DiaryEntry& entry, bool isTime);
    static QVariantMap configure(const Reward& reward);
    static QVariantMap configure(const Investment& investment);
};
