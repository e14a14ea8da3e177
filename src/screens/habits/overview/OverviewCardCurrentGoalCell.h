#pragma once

#include "DurationFormatter.h"
#include "WholeSecondTimer.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Goal;
class Habit;
class KTTextSwitcher;

// The overview's first card: the progress ring towards the current goal, the time abstained
// and the time left to the goal, the goal's name, and the habit's affirmations sliding by
// every fifth second. Refreshed on every whole second of the clock.
class OverviewCardCurrentGoalCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overview")
    Q_PROPERTY(QColor color READ color NOTIFY habitChanged)
    // The ring's target, 0 to 100; the view animates towards it.
    Q_PROPERTY(double progressRing READ progressRing NOTIFY progressRingChanged)
    Q_PROPERTY(QString percentText READ percentText NOTIFY percentTextChanged)
    Q_PROPERTY(QString abstinanceTimeCounter READ abstinanceTimeCounter NOTIFY abstinanceTimeCounterChanged)
    Q_PROPERTY(QString remainingTimeCounter READ remainingTimeCounter NOTIFY remainingTimeCounterChanged)
    // The counters' plain texts, for screen readers.
    Q_PROPERTY(QString abstinanceTimeText READ abstinanceTimeText NOTIFY abstinanceTimeCounterChanged)
    Q_PROPERTY(QString remainingTimeText READ remainingTimeText NOTIFY remainingTimeCounterChanged)
    Q_PROPERTY(QString currentGoalLabel READ currentGoalLabel NOTIFY currentGoalLabelChanged)
    Q_PROPERTY(QObject* textSwitcher READ textSwitcherObject NOTIFY textSwitcherChanged)

public:
    explicit OverviewCardCurrentGoalCell(QObject* parent = nullptr);

    void setup(Habit* habit);
    void refresh();
    bool isTicking() const { return m_timer.isActive(); }

    QColor color() const { return m_color; }
    double progressRing() const { return m_progressRing; }
    QString percentText() const { return m_percentText; }
    QString abstinanceTimeCounter() const { return m_abstinanceHtml; }
    QString remainingTimeCounter() const { return m_remainingHtml; }
    QString abstinanceTimeText() const { return m_abstinance.text(); }
    QString remainingTimeText() const { return m_remaining.text(); }
    QString currentGoalLabel() const { return m_goalLabel; }
    KTTextSwitcher* textSwitcher() const { return m_textSwitcher; }
    QObject* textSwitcherObject() const;
    int secondsCounter() const { return m_secondsCounter; }

    Q_INVOKABLE void onActionButtonPressed();
    Q_INVOKABLE void onProgressRingPressed();

    std::function<void()> actionCardListenerGoals;
    std::function<void()> actionProgressBarClicked;

    // A personal goal's name as the card shows it: its first ten characters.
    static QString shownGoalName(const Goal& goal);

signals:
    void habitChanged();
    void progressRingChanged();
    void percentTextChanged();
    void abstinanceTimeCounterChanged();
    void remainingTimeCounterChanged();
    void currentGoalLabelChanged();
    void textSwitcherChanged();

private:
    void refreshGoalLabel(const Goal* goal);
    void refreshAffirmations();

    Habit* m_habit = nullptr;
    WholeSecondTimer m_timer;
    QColor m_color;
    double m_progressRing = 0;
    DurationFormatter::LiveCounter m_abstinance{true};
    DurationFormatter::LiveCounter m_remaining{true};
    std::optional<qint64> m_shownPercent;
    QString m_percentText, m_abstinanceHtml, m_remainingHtml, m_goalLabel;
    KTTextSwitcher* m_textSwitcher = nullptr;
    int m_secondsCounter = 0;
    const QFont m_textFont;
    const QFont m_numbersFont;
};
