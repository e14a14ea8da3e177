/*
 * Declares the row object the diary list creates for each entry. Every property shares the single
 * configured signal, so one configure call refreshes all bindings. The values are copies: they do
 * not follow later changes to the entry until configure runs again.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class DiaryEntry;
class Habit;

// A diary row: the entry's date and note, the habit's icon lit for a relapse, and what the
// relapse cost in money and time ("-" where nothing was spent).
class DiaryEntryCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the diary list")
    Q_PROPERTY(QString title READ title NOTIFY configured)
    Q_PROPERTY(QString note READ note NOTIFY configured)
    Q_PROPERTY(QString iconReset READ iconReset NOTIFY configured)
    Q_PROPERTY(QColor habitColor READ habitColor NOTIFY configured)
    Q_PROPERTY(bool isReset READ isReset NOTIFY configured)
    Q_PROPERTY(bool spentMoney READ hasSpentMoney NOTIFY configured)
    Q_PROPERTY(bool spentTime READ hasSpentTime NOTIFY configured)
    Q_PROPERTY(QString labelSpentMoney READ labelSpentMoney NOTIFY configured)
    Q_PROPERTY(QString labelSpentTime READ labelSpentTime NOTIFY configured)

public:
    explicit DiaryEntryCell(QObject* parent = nullptr) : QObject(parent) {}

    // Both pointers are only read during the call; the cell keeps neither of them.
    void configure(const DiaryEntry* entry, const Habit* habit);

    QString title() const { return m_title; }
    QString note() const { return m_note; }
    // The icon is the habit's, so it is the same on every row of that habit; whether the row is a
    // relapse comes from isReset.
    QString iconReset() const { return m_icon; }
    QColor habitColor() const { return m_color; }
    bool isReset() const { return m_isReset; }
    // True only for an amount above zero; only then does the matching label hold a formatted
    // amount instead of "-".
    bool hasSpentMoney() const { return m_spentMoney; }
    bool hasSpentTime() const { return m_spentTime; }
    QString labelSpentMoney() const { return m_moneyText; }
    QString labelSpentTime() const { return m_timeText; }

signals:
    void configured();

private:
    // These are empty until the first configure, and the flags start false, so an unconfigured
    // cell shows nothing spent.
    QString m_title, m_note, m_icon, m_moneyText, m_timeText;
    QColor m_color;
    bool m_isReset = false;
    bool m_spentMoney = false;
    bool m_spentTime = false;
};
