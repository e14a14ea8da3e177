/*
 * Exposes the money card's three texts to QML. configure() sets all three together and then emits
 * configured, the one NOTIFY signal for every property; until then each reads empty.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class Habit;

// The statistics tab's money card: what relapses cost, what rewards cost, how many were bought.
class StatsMoneyCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the statistics tab")
    Q_PROPERTY(QString lbMoneyOnHabit READ moneyOnHabit NOTIFY configured)
    Q_PROPERTY(QString lbMoneyOnRewards READ moneyOnRewards NOTIFY configured)
    Q_PROPERTY(QString lbRewardsPurchased READ rewardsPurchased NOTIFY configured)

public:
    using QObject::QObject;

    // A null habit stops the app with qFatal.
    void configure(const Habit* habit);

    QString moneyOnHabit() const { return m_moneyOnHabit; }
    QString moneyOnRewards() const { return m_moneyOnRewards; }
    QString rewardsPurchased() const { return m_rewardsPurchased; }

signals:
    void configured();

private:
    QString m_moneyOnHabit, m_moneyOnRewards, m_rewardsPurchased;
};
