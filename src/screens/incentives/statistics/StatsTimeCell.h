/*
 * Exposes the time card's three texts to QML. configure() sets all three together and emits
 * configured, the NOTIFY signal shared by every property; before the first call each reads empty.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Habit;

// The statistics tab's time card: time lost in relapses, time invested, how many investments.
class StatsTimeCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the statistics tab")
    Q_PROPERTY(QString lbTimeOnHabit READ timeOnHabit NOTIFY configured)
    Q_PROPERTY(QString lbTimeOnInvestments READ timeOnInvestments NOTIFY configured)
    Q_PROPERTY(QString lbNumberOfInvestments READ numberOfInvestments NOTIFY configured)

public:
    using QObject::QObject;

    // A null habit stops the app with qFatal.
    void configure(const Habit* habit);

    QString timeOnHabit() const { return m_timeOnHabit; }
    QString timeOnInvestments() const { return m_timeOnInvestments; }
    QString numberOfInvestments() const { return m_numberOfInvestments; }

signals:
    void configured();

private:
    QString m_timeOnHabit, m_timeOnInvestments, m_numberOfInvestments;
};
