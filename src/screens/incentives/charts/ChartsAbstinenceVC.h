#pragma once

#include "AbstinencePeriod.h"
#include "HabitViewController.h"

#include <iterator>


class BarChartWindow;
class DiaryEntry;

Q_MOC_INCLUDE("BarChartWindow.h")

// The abstinence charts of a habit: one bar per abstinence period, and one bar per relapse
// that cost money or time (a switch chooses which), each limited to the newest records the
// user chose, with the selected bar's details below it.
class ChartsAbstinenceVC : public HabitViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(BarChartWindow* chartPeriods READ chartPeriods CONSTANT)
    Q_PROPERTY(BarChartWindow* chartSpendings READ chartSpendings CONSTANT)
    Q_PROPERTY(int segmentedControll READ segmentedControll NOTIFY labelsChanged)
    Q_PROPERTY(QString ivEmptyStateChartSpendings READ emptyStateChartSpendings NOTIFY labelsChanged)
    Q_PROPERTY(QString lbPeriodDuration READ periodDuration NOTIFY labelsChanged)
    Q_PROPERTY(QString lbPeriodDates READ periodDates NOTIFY labelsChanged)
    Q_PROPERTY(QString lbSpentValue READ spentValue NOTIFY labelsChanged)
    Q_PROPERTY(QString lbSpentDate READ spentDate NOTIFY labelsChanged)

public:
    // What the records options offer, in their order; the last one is "all".
    static constexpr int recordOptions[] = {10, 50, 100, 10000};

    explicit ChartsAbstinenceVC(QObject* parent = nullptr);

    BarChartWindow* chartPeriods() const { return m_chartPeriods; }
    BarChartWindow* chartSpendings() const { return m_chartSpendings; }
    int segmentedControll() const { return m_segment; }
    QString emptyStateChartSpendings() const { return m_emptyState; }
    QString periodDuration() const { return m_periodDuration; }
    QString periodDates() const { return m_periodDates; }
    QString spentValue() const { return m_spentValue; }
    QString spentDate() const { return m_spentDate; }

    void viewDidLoad() override;
    void viewWillAppear() override;

    void showPeriodsChart();
    void showSpendingsChart();
    Q_INVOKABLE void onChartOptionsPressedPeriods();
    Q_INVOKABLE void onChartOptionsPressedSpendings();
    Q_INVOKABLE void onSementControllChange(int index);
    void showRecordsOptions(QObject* source);
    void setMaxRecords(int optionIndex, QObject* source);

signals:
    void labelsChanged();

private:
    void setupChart(BarChartWindow* chart);
    void chartValueSelected(BarChartWindow* chart, int slot);

    BarChartWindow* m_chartPeriods;
    BarChartWindow* m_chartSpendings;
    // The records behind the bars, as the charts were last built.
    QList<AbstinencePeriod> m_periods;
    QList<DiaryEntry*> m_resets;
    int m_segment = 1;
    QString m_emptyState = QStringLiteral("invisible");
    QString m_periodDuration, m_periodDates, m_spentValue, m_spentDate;
};
