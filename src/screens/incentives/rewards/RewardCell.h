#pragma once

#include "DateFormats.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Habit;
class Reward;

// One reward of the incentives list: its name and price, how much of the price the balance
// covers (bar and percentage), when it becomes affordable at the habit's daily rate, and the
// purchase button. Follows the balance on every refresh of the list's header.
class RewardCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the incentives tab")
    Q_PROPERTY(QString name READ name NOTIFY configured)
    Q_PROPERTY(QString price READ price NOTIFY configured)
    Q_PROPERTY(QColor color READ color NOTIFY configured)
    Q_PROPERTY(bool purchased READ isPurchased NOTIFY configured)
    // The bar's value in steps of a thousandth, so it moves when a pixel could.
    Q_PROPERTY(double progress READ shownProgress NOTIFY progressChanged)
    Q_PROPERTY(QString compleatedPercentage READ compleatedPercentage NOTIFY progressChanged)
    // From a covered price on, the state reads in the label colour and the rest recedes.
    Q_PROPERTY(bool affordable READ isAffordable NOTIFY progressChanged)
    Q_PROPERTY(QString purchaseState READ purchaseState NOTIFY purchaseStateChanged)

public:
    explicit RewardCell(QObject* parent = nullptr);

    void configure(Reward* reward, Habit* habit);
    // The same reward and habit again, after they changed.
    void reconfigure();
    // One tick: the state for the habit's current money balance.
    void refresh(double balance);

    Reward* reward() const { return m_reward; }
    QString name() const { return m_name; }
    QString price() const { return m_price; }
    QColor color() const { return m_color; }
    bool isPurchased() const { return m_purchased; }
    double progress() const { return m_progress; }
    double shownProgress() const { return m_shownProgress; }
    QString compleatedPercentage() const { return m_percentText; }
    bool isAffordable() const { return m_progress >= 1; }
    QString purchaseState() const { return m_stateText; }

    // Too little saved: a shake and the screen's refusal; else the screen's purchase flow.
    Q_INVOKABLE void onPurchaseButtonPressed();
    std::function<void()> purchaseAction;
    std::function<void()> refusedAction;

signals:
    void configured();
    void progressChanged();
    void purchaseStateChanged();
    void shakeRequested();

private:
    // What the state text says, each kind compared without formatting.
    enum class State { none, purchased, available, countdown, noRate };
    void setProgress(double progress);
    void setState(State state, DateFormats::RelativeStep step = {}, double secondsFromNow = 0);

    Reward* m_reward = nullptr;
    Habit* m_habit = nullptr;
    QString m_name, m_price, m_percentText, m_stateText;
    QColor m_color;
    bool m_purchased = false;
    double m_progress = 0;
    double m_shownProgress = 0;
    std::optional<qint64> m_shownPercent;
    State m_state = State::none;
    DateFormats::RelativeStep m_step;
};
