#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class Goal;
class Habit;

// A row of the goals list: the goal's icon in its own colour, its name, and the progress of
// the current abstinence towards it in the habit's colour.
class GoalCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the goals list")
    Q_PROPERTY(QString name READ name NOTIFY configured)
    Q_PROPERTY(QString icon READ icon NOTIFY configured)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY configured)
    Q_PROPERTY(QColor habitColor READ habitColor NOTIFY configured)
    Q_PROPERTY(double progress READ progress NOTIFY configured)
    Q_PROPERTY(bool isPersonal READ isPersonal NOTIFY configured)

public:
    explicit GoalCell(QObject* parent = nullptr) : QObject(parent) {}

    // A goal that has left its context (deleted) leaves the cell as it was.
    void configure(const Goal* goal, const Habit* habit);

    QString name() const { return m_name; }
    QString icon() const { return m_icon; }
    QColor iconColor() const { return m_iconColor; }
    QColor habitColor() const { return m_habitColor; }
    double progress() const { return m_progress; }
    bool isPersonal() const { return m_personal; }

    // Elapsed over duration, shown at least as a sliver and not as full just before the goal.
    static double barProgress(double elapsed, double duration);

signals:
    void configured();

private:
    QString m_name, m_icon;
    QColor m_iconColor, m_habitColor;
    double m_progress = 0;
    bool m_personal = false;
};
