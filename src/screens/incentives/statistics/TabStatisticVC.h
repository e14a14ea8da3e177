#pragma once

#include "HabitViewController.h"

class StatsMoneyCell;
class StatsProgressCell;
class StatsTimeCell;

Q_MOC_INCLUDE("StatsMoneyCell.h")
Q_MOC_INCLUDE("StatsProgressCell.h")
Q_MOC_INCLUDE("StatsTimeCell.h")

// A habit's statistics tab: three fixed cards (abstinence record, money, time) filled again
// on every appearance and every change of the habit; the first card opens the charts.
class TabStatisticVC : public HabitViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(int rowCount READ rowCount CONSTANT)
    Q_PROPERTY(StatsProgressCell* progressCell READ progressCell CONSTANT)
    Q_PROPERTY(StatsMoneyCell* moneyCell READ moneyCell CONSTANT)
    Q_PROPERTY(StatsTimeCell* timeCell READ timeCell CONSTANT)

public:
    static constexpr const char* chartsStoryboard = "TabStatistic";

    explicit TabStatisticVC(QObject* parent = nullptr);

    int rowCount() const { return 3; }
    // The card of a row; none past the three.
    Q_INVOKABLE QObject* cellForRow(int row) const;
    StatsProgressCell* progressCell() const { return m_progressCell; }
    StatsMoneyCell* moneyCell() const { return m_moneyCell; }
    StatsTimeCell* timeCell() const { return m_timeCell; }

    void viewDidLoad() override;
    void viewWillAppear() override;
    void onHabitUpdated();

protected:
    void habitDidChange() override { onHabitUpdated(); }

private:
    void showCharts();

    StatsProgressCell* m_progressCell;
    StatsMoneyCell* m_moneyCell;
    StatsTimeCell* m_timeCell;
};
