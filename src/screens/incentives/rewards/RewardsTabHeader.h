#pragma once

#include "DurationFormatter.h"
#include "HabitKinds.h"
#include "LiveMoneyText.h"
#include "WholeSecondTimer.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Habit;
class RewardsHeaderDelegate;
class ViewController;

// The head of the incentives list: the money-or-time switch, the live balance and the two
// savings figures (refreshed on every whole second), the cards to the balance and the
// potential savings, the add and edit buttons, and the empty-list view.
class RewardsTabHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the incentives tab")
    Q_PROPERTY(QColor color READ color NOTIFY setupChanged)
    Q_PROPERTY(int selectedSegment READ selectedSegment NOTIFY setupChanged)
    Q_PROPERTY(QString sectionName READ sectionName NOTIFY setupChanged)
    // Time figures are rich text with their figures set apart; money is plain text.
    Q_PROPERTY(bool figuresAttributed READ figuresAttributed NOTIFY setupChanged)
    Q_PROPERTY(QString currentBalance READ currentBalance NOTIFY currentBalanceChanged)
    Q_PROPERTY(QString savingsFromReset READ savingsFromReset NOTIFY savingsFromResetChanged)
    Q_PROPERTY(QString savingsFromBegining READ savingsFromBegining NOTIFY savingsFromBeginingChanged)
    // The same figures as plain text, for screen readers.
    Q_PROPERTY(QString currentBalanceText READ currentBalanceText NOTIFY currentBalanceChanged)
    Q_PROPERTY(QString savingsFromResetText READ savingsFromResetText NOTIFY savingsFromResetChanged)
    Q_PROPERTY(QString savingsFromBeginingText READ savingsFromBeginingText NOTIFY savingsFromBeginingChanged)
    Q_PROPERTY(bool emptyViewShown READ emptyViewShown NOTIFY emptyStateChanged)
    Q_PROPERTY(int emptyViewHeight READ emptyViewHeight NOTIFY emptyStateChanged)
    Q_PROPERTY(QString emptyViewImage READ emptyViewImage NOTIFY emptyStateChanged)
    Q_PROPERTY(QString emptyViewText READ emptyViewText NOTIFY emptyStateChanged)

public:
    static constexpr int emptyViewShownHeight = 278;
    // How long the switch waits before the list changes, so the thumb slides first.
    static constexpr int spendingTypeChangeDelayMsecs = 200;

    explicit RewardsTabHeader(QObject* parent = nullptr);

    void setDelegate(RewardsHeaderDelegate* delegate) { m_delegate = delegate; }
    // Fills the header for the habit and starts the timer; a deleted habit stops it.
    void setup(Habit* habit, SpendingType spendingType);
    void showEmptyState(bool show, SpendingType spendingType);
    // One tick: the figures of the habit and type set up.
    void refresh();
    bool isTicking() const { return m_timer.isActive(); }
    // Off screen the figures stand still; the next setup starts them again.
    void stop() { m_timer.stop(); }

    QColor color() const { return m_color; }
    int selectedSegment() const { return int(m_spendingType); }
    QString sectionName() const;
    bool figuresAttributed() const { return m_spendingType == SpendingType::time; }
    QString currentBalance() const;
    QString savingsFromReset() const;
    QString savingsFromBegining() const;
    QString currentBalanceText() const;
    QString savingsFromResetText() const;
    QString savingsFromBeginingText() const;
    bool emptyViewShown() const { return m_emptyShown; }
    int emptyViewHeight() const { return m_emptyShown ? emptyViewShownHeight : 0; }
    QString emptyViewImage() const;
    QString emptyViewText() const;

    Q_INVOKABLE void onSpendingTypeChange(int selectedSegmentIndex);
    Q_INVOKABLE void onEditButtonPressed();
    Q_INVOKABLE void onAddButtonPressed();
    Q_INVOKABLE void onViewBalancePressed();
    Q_INVOKABLE void onViewFutureSavingsPressed();

signals:
    void setupChanged();
    void currentBalanceChanged();
    void savingsFromResetChanged();
    void savingsFromBeginingChanged();
    void emptyStateChanged();
    // After each refresh of a money habit: the balance the reward rows measure prices by.
    void moneyBalanceRefreshed(double balance);

private:
    // Where the figures of one type are kept as text, each rebuilt only when it changes.
    struct MoneyFigures {
        LiveMoneyText balance, fromReset, fromBeginning;
    };
    struct TimeFigures {
        DurationFormatter::LiveCounter balance{true}, fromReset{true}, fromBeginning{true};
        QString balanceHtml, fromResetHtml, fromBeginningHtml;
    };
    void refreshMoney(double sinceStart, double sinceCreation);
    void refreshTime(double sinceStart, double sinceCreation);
    ViewController* incentivesScreen(const QString& identifier) const;

    Habit* m_habit = nullptr;
    RewardsHeaderDelegate* m_delegate = nullptr;
    SpendingType m_spendingType = SpendingType::money;
    WholeSecondTimer m_timer;
    QColor m_color;
    MoneyFigures m_money;
    TimeFigures m_time;
    bool m_emptyShown = false;
    const QFont m_textFont;
    const QFont m_numbersFont;
    const QFont m_numbersFontBold;
};
