/*
 * Declares the balance screen's controller, whose figures QML reads as properties. Every property
 * except cellHeight notifies on the single loaded signal, so one emission makes QML reread all
 * texts, row lists and table heights together. The spending type is optional: until it is set, the
 * screen counts as money rather than time. The reset, reward and investment lists hold raw
 * pointers and are exposed by reference for other code to read.
 */
#pragma once

#include "HabitKinds.h"
#include "HabitViewController.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DiaryEntry;
class Investment;
class Reward;

// Explains a habit's balance as a sum: what it would have cost since the start, less each
// relapse, less the rewards bought (money) or the time invested (time), gives the balance.
// Figured once when it opens.
class CurrentBalanceVC : public HabitViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(int spendingType READ spendingTypeValue WRITE setSpendingTypeValue NOTIFY loaded)
    Q_PROPERTY(bool figuresAttributed READ figuresAttributed NOTIFY loaded)
    Q_PROPERTY(QString lbCurrentBalance READ lbCurrentBalance NOTIFY loaded)
    Q_PROPERTY(QString currentBalanceText READ currentBalanceText NOTIFY loaded)
    Q_PROPERTY(QString lbSavingsPeriod READ lbSavingsPeriod NOTIFY loaded)
    Q_PROPERTY(QString lbSavings READ lbSavings NOTIFY loaded)
    Q_PROPERTY(QString lbResetsTotal READ lbResetsTotal NOTIFY loaded)
    Q_PROPERTY(QString lbRewardsOrInvestmentsTotal READ lbRewardsOrInvestmentsTotal NOTIFY loaded)
    Q_PROPERTY(QString lbRewardsOrInvestmentsTotalSections READ lbRewardsOrInvestmentsTotalSections NOTIFY loaded)
    Q_PROPERTY(QVariantList resetRows READ resetRows NOTIFY loaded)
    Q_PROPERTY(QVariantList rewardsOrInvestmentsRows READ rewardsOrInvestmentsRows NOTIFY loaded)
    Q_PROPERTY(int cellHeight READ cellHeight CONSTANT)
    Q_PROPERTY(int tableViewResetsHeight READ tableViewResetsHeight NOTIFY loaded)
    Q_PROPERTY(int tableViewRewardsOrInvestmentsHeight READ tableViewRewardsOrInvestmentsHeight NOTIFY loaded)

public:
    explicit CurrentBalanceVC(QObject* parent = nullptr);

    std::optional<SpendingType> spendingType() const { return m_spendingType; }
    void setSpendingType(SpendingType type) { m_spendingType = type; }
    // QML sees the optional as a plain int: the enum's value when set, -1 when unset.
    int spendingTypeValue() const { return m_spendingType ? int(*m_spendingType) : -1; }
    void setSpendingTypeValue(int raw);
    // False both when the type is money and when no type has been set yet.
    bool figuresAttributed() const { return isTime(); }

    QString lbCurrentBalance() const { return m_currentBalance; }
    QString currentBalanceText() const { return m_currentBalanceText; }
    QString lbSavingsPeriod() const { return m_savingsPeriod; }
    QString lbSavings() const { return m_savings; }
    QString lbResetsTotal() const { return m_resetsTotal; }
    QString lbRewardsOrInvestmentsTotal() const { return m_rewardsOrInvestmentsTotal; }
    QString lbRewardsOrInvestmentsTotalSections() const;
    QVariantList resetRows() const;
    QVariantList rewardsOrInvestmentsRows() const;
    int cellHeight() const { return m_cellHeight; }
    // One fixed-height row per reset, so 3 resets give 3 × 84 = 252 pixels, and no resets give 0.
    int tableViewResetsHeight() const { return m_cellHeight * int(m_resets.size()); }
    int tableViewRewardsOrInvestmentsHeight() const;

    // The references stay valid only while this controller lives, and they change whenever the
    // lists are reloaded.
    const QList<DiaryEntry*>& resets() const { return m_resets; }
    const QList<Reward*>& purchasedRewards() const { return m_purchasedRewards; }
    const QList<Investment*>& investments() const { return m_investments; }

    void viewDidLoad() override;

signals:
    void loaded();

protected:
    void habitDidChange() override;

private:
    // Comparing an empty optional with SpendingType::time is false, so an unset type counts as not
    // time.
    bool isTime() const { return m_spendingType == SpendingType::time; }
    void loadLists();

    std::optional<SpendingType> m_spendingType;
    Habit* m_loadedHabit = nullptr;
    // Row height in pixels; cellHeight is CONSTANT, so changing this after QML has read it would
    // not update the view.
    int m_cellHeight = 84;
    QList<DiaryEntry*> m_resets;
    QList<Reward*> m_purchasedRewards;
    QList<Investment*> m_investments;
    QString m_currentBalance, m_currentBalanceText, m_savingsPeriod, m_savings, m_resetsTotal,
        m_rewardsOrInvestmentsTotal;
};
