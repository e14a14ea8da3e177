#pragma once

#include "RaterContent.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Habit;

// The rate card under the habits: whether it shows, what it says of the habit that saved the
// most, and the user's three answers, each of which takes the card away.
class RaterCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its screen")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool secondAttempt READ secondAttempt NOTIFY changed)
    Q_PROPERTY(QString habitIcon READ habitIcon NOTIFY changed)
    Q_PROPERTY(QColor habitColor READ habitColor NOTIFY changed)
    Q_PROPERTY(QString moneyText READ moneyText NOTIFY changed)
    Q_PROPERTY(QString timeText READ timeText NOTIFY changed)

public:
    explicit RaterCard(QObject* parent = nullptr);

    // Decided once per screen: the card shows when it is time to ask and a habit qualifies.
    void decide(const QList<Habit*>& habits);

    // The habit the card speaks of: at least a day without it, the most money saved (or
    // time, or the longest abstinence); ties go to the habit earlier in `habits`.
    static Habit* chooseHabit(const QList<Habit*>& habits);
    static std::optional<RaterContent> content(const QList<Habit*>& habits);

    bool isVisible() const { return m_visible; }
    bool secondAttempt() const;
    QString habitIcon() const { return m_content ? m_content->habitIcon : QString(); }
    QColor habitColor() const { return m_content ? m_content->habitColor : QColor(); }
    // Empty when that saving is not positive.
    QString moneyText() const;
    QString timeText() const;

    Q_INVOKABLE void onRate();
    Q_INVOKABLE void onLater();
    Q_INVOKABLE void onDismissForever();

signals:
    void changed();

private:
    void hide();

    bool m_visible = false;
    std::optional<RaterContent> m_content;
};
