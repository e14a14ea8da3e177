#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Habit;
class Investment;

// One investment of the incentives list: its name, the time invested so far and the invest
// button.
class InvestmentCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the incentives tab")
    Q_PROPERTY(QString name READ name NOTIFY configured)
    // Rich text with the figures set apart, and the same as plain text for screen readers.
    Q_PROPERTY(QString timeInvestedLabel READ timeInvestedLabel NOTIFY configured)
    Q_PROPERTY(QString timeInvestedText READ timeInvestedText NOTIFY configured)
    Q_PROPERTY(QColor color READ color NOTIFY configured)

public:
    explicit InvestmentCell(QObject* parent = nullptr);

    void configure(Investment* investment, Habit* habit);
    void reconfigure();

    Investment* investment() const { return m_investment; }
    QString name() const { return m_name; }
    QString timeInvestedLabel() const { return m_timeHtml; }
    QString timeInvestedText() const { return m_timeText; }
    QColor color() const { return m_color; }

    Q_INVOKABLE void onInvestButtonPressed();
    std::function<void()> investAction;
    // The investment was refused: the row shakes.
    void shake() { emit shakeRequested(); }

signals:
    void configured();
    void shakeRequested();

private:
    Investment* m_investment = nullptr;
    Habit* m_habit = nullptr;
    QString m_name, m_timeHtml, m_timeText;
    QColor m_color;
    const QFont m_textFont;
    const QFont m_numbersFont;
};
