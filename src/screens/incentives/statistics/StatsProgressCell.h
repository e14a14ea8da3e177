#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Habit;

// The statistics tab's abstinence card: when the user started, how many relapses, the
// previous, average, shortest and longest abstinence, and the card that opens the charts.
class StatsProgressCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the statistics tab")
    Q_PROPERTY(QString lbStartingsPoint READ startingsPoint NOTIFY configured)
    Q_PROPERTY(QString lbTotalResets READ totalResets NOTIFY configured)
    Q_PROPERTY(QString lbPreviousPeriod READ previousPeriod NOTIFY configured)
    Q_PROPERTY(QString lbAveragePeriod READ averagePeriod NOTIFY configured)
    Q_PROPERTY(QString lbMinPeriod READ minPeriod NOTIFY configured)
    Q_PROPERTY(QString lbMaxPeriod READ maxPeriod NOTIFY configured)
    Q_PROPERTY(QColor actionCardColor READ actionCardColor NOTIFY configured)

public:
    explicit StatsProgressCell(QObject* parent = nullptr);

    // Fills the card from the habit's records as they are now.
    void configure(const Habit* habit);

    QString startingsPoint() const { return m_startingsPoint; }
    QString totalResets() const { return m_totalResets; }
    QString previousPeriod() const { return m_previousPeriod; }
    QString averagePeriod() const { return m_averagePeriod; }
    QString minPeriod() const { return m_minPeriod; }
    QString maxPeriod() const { return m_maxPeriod; }
    QColor actionCardColor() const { return m_actionCardColor; }

    Q_INVOKABLE void onActionButtonPressed();
    std::function<void()> actionCardMoreStats;

signals:
    void configured();

private:
    QString m_startingsPoint, m_totalResets, m_previousPeriod, m_averagePeriod, m_minPeriod, m_maxPeriod;
    QColor m_actionCardColor;
};
