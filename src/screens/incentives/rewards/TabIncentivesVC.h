#pragma once

#include "HabitViewController.h"
#include "RewardsHeaderDelegate.h"

#include <QtQml/qqmlregistration.h>

class Investment;
class InvestmentCell;
class ResultsListModel;
class Reward;
class RewardsTabHeader;

// A habit's incentives tab: what quitting has saved, and the rewards bought with the money
// or the investments made with the time (the habit's spending type picks the list). Both
// lists follow the store; the header's figures and the rewards' states follow the clock.
class TabIncentivesVC : public HabitViewController, public RewardsHeaderDelegate {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(int spendingType READ spendingTypeValue NOTIFY spendingTypeChanged)
    Q_PROPERTY(bool showEmptyView READ showEmptyView NOTIFY showEmptyViewChanged)
    Q_PROPERTY(int estimatedHeaderHeight READ estimatedHeaderHeight NOTIFY showEmptyViewChanged)
    Q_PROPERTY(RewardsTabHeader* header READ header CONSTANT)
    Q_PROPERTY(QObject* rewards READ rewardsObject NOTIFY listsChanged)
    Q_PROPERTY(QObject* investments READ investmentsObject NOTIFY listsChanged)

public:
    explicit TabIncentivesVC(QObject* parent = nullptr);
    ~TabIncentivesVC() override;

    SpendingType spendingType() const override { return m_spendingType; }
    int spendingTypeValue() const { return int(m_spendingType); }
    bool showEmptyView() const { return m_showEmptyView; }
    int estimatedHeaderHeight() const { return m_showEmptyView ? 862 : 584; }
    RewardsTabHeader* header() const { return m_header; }
    ResultsListModel* resultControllerRewards() const { return m_rewards; }
    ResultsListModel* resultControllerInvestments() const { return m_investments; }
    QObject* rewardsObject() const;
    QObject* investmentsObject() const;
    // The rows of the list shown.
    int numberOfRows() const;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    // Sets the header up again and writes every row anew.
    void reloadData();

    // A row chosen: an investment or a reward not yet bought opens its editor, a bought reward
    // offers its removal.
    Q_INVOKABLE void didSelectRow(int row);
    void addIncentive() override;
    void spendingTypeDidChange(SpendingType type) override;
    void presentFromHeader(ViewController* screen) override;
    void pushFromHeader(ViewController* screen) override;

    // The flows the rows' buttons start.
    void purchase(Reward* reward);
    void invest(Investment* investment, InvestmentCell* cell);

signals:
    void spendingTypeChanged();
    void showEmptyViewChanged();
    void listsChanged();
    // Every row writes itself again.
    void rowsNeedReload();

protected:
    void habitDidChange() override;

private:
    void setupUI();
    void listDidChange(ResultsListModel* list, bool updated);
    void setShowEmptyView(bool show);
    void confirmRemoval(Reward* reward);
    void openRewardEditor(Reward* reward);
    void openInvestmentEditor(Investment* investment);
    ResultsListModel* activeList() const;

    RewardsTabHeader* m_header;
    ResultsListModel* m_rewards = nullptr;
    ResultsListModel* m_investments = nullptr;
    Habit* m_listsHabit = nullptr;
    SpendingType m_spendingType = SpendingType::money;
    bool m_showEmptyView = false;
    bool m_onScreen = false;
};
