#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The date wheels (day, month, year, and hour and minute for a moment) of the date and the
// date-and-time sheets. Days follow the chosen month; nothing later than `maximum` can be
// chosen.
class DateWheelPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the sheets")
    Q_PROPERTY(bool withTime READ withTime CONSTANT)
    Q_PROPERTY(bool monthFirst READ monthFirst CONSTANT)
    Q_PROPERTY(bool twelveHour READ twelveHour CONSTANT)
    Q_PROPERTY(QStringList dayPeriodNames READ dayPeriodNames CONSTANT)
    Q_PROPERTY(QStringList monthNames READ monthNames CONSTANT)
    // The locale's own abbreviations ("juin", "juil.", "sept."), never cut letters.
    Q_PROPERTY(QStringList shortMonthNames READ shortMonthNames CONSTANT)
    Q_PROPERTY(int firstYear READ firstYear CONSTANT)
    Q_PROPERTY(int yearCount READ yearCount CONSTANT)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY valueChanged)
    Q_PROPERTY(int day READ day NOTIFY valueChanged)
    Q_PROPERTY(int month READ month NOTIFY valueChanged)
    Q_PROPERTY(int year READ year NOTIFY valueChanged)
    Q_PROPERTY(int hour READ hour NOTIFY valueChanged)
    Q_PROPERTY(int minute READ minute NOTIFY valueChanged)
    // How many of the month and day rows can be chosen; those past `maximum` show disabled.
    Q_PROPERTY(int selectableMonths READ selectableMonths NOTIFY valueChanged)
    Q_PROPERTY(int selectableDays READ selectableDays NOTIFY valueChanged)

public:
    // How far the year wheel reaches past this year when nothing limits it.
    static constexpr int yearsAhead = 100;

    DateWheelPicker(const QDateTime& value, bool withTime, const QDateTime& maximum = {},
                    QObject* parent = nullptr);

    bool withTime() const { return m_withTime; }
    // Month before day where the locale writes dates so (English: March 5).
    bool monthFirst() const;
    QStringList monthNames() const;
    QStringList shortMonthNames() const;
    // Hours 12, 1 … 11 with a before and after noon wheel where the locale's clock has them.
    bool twelveHour() const;
    QStringList dayPeriodNames() const;
    int firstYear() const { return 1900; }
    int yearCount() const;
    int dayCount() const { return m_date.daysInMonth(); }
    int day() const { return m_date.day(); }
    int month() const { return m_date.month(); }
    int year() const { return m_date.year(); }
    int hour() const { return m_time.hour(); }
    int minute() const { return m_time.minute(); }
    int selectableMonths() const;
    int selectableDays() const;

    Q_INVOKABLE void setDay(int day);
    Q_INVOKABLE void setMonth(int month);
    Q_INVOKABLE void setYear(int year);
    Q_INVOKABLE void setHour(int hour);
    Q_INVOKABLE void setMinute(int minute);

    // The chosen moment in local time (the start of the day without time wheels).
    QDateTime value() const;
    // Nothing earlier can be chosen either; a moment between whole minutes rounds up to the
    // next one. The current value moves up to it.
    void setMinimum(const QDateTime& minimum);
    QDateTime minimum() const { return m_minimum; }

signals:
    void valueChanged();

private:
    void change(QDate date, QTime time);

    QDate m_date;
    QTime m_time;
    bool m_withTime;
    QDateTime m_maximum;
    QDateTime m_minimum;
};
