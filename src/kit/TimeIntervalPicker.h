#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The hours-and-minutes wheels (KTTimeIntervalPicker): which rows each wheel offers, what
// choosing a row does, and the value in seconds. The QML view draws the wheels from it.
class TimeIntervalPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int maxMinutes READ maxMinutes WRITE setMaxMinutes NOTIFY wheelsChanged)
    Q_PROPERTY(int componentCount READ componentCount NOTIFY wheelsChanged)
    Q_PROPERTY(int hours READ hours NOTIFY valueChanged)
    Q_PROPERTY(int minutes READ minutes NOTIFY valueChanged)
    Q_PROPERTY(double seconds READ seconds NOTIFY valueChanged)

public:
    explicit TimeIntervalPicker(int maxMinutes = 60, QObject* parent = nullptr);

    int maxMinutes() const { return m_maxMinutes; }
    void setMaxMinutes(int maxMinutes);
    int maxHours() const;
    int hours() const { return m_hours; }
    int minutes() const { return m_minutes; }
    double seconds() const { return m_hours * 3600.0 + m_minutes * 60.0; }

    int componentCount() const { return maxHours() > 0 ? 2 : 1; }
    Q_INVOKABLE int rowCount(int component) const;
    // Two digits: 00, 07, 42.
    Q_INVOKABLE static QString rowTitle(int row);
    // The wheel row that shows the current value (-1 when the wheel shows no choice).
    Q_INVOKABLE int selectedRow(int component) const;
    Q_INVOKABLE void selectRow(int component, int row);
    // Sets the value to m minutes; ignored above the maximum.
    Q_INVOKABLE void setMinutesValue(int minutes);

    std::function<void(double)> intervalChangeListener;

signals:
    void valueChanged();
    void wheelsChanged();

private:
    bool isHourWheel(int component) const { return componentCount() == 2 && component == 0; }

    int m_maxMinutes;
    int m_hours = 0;
    int m_minutes = 0;
    int m_minuteRow = 0; // the minute wheel keeps its row when the last hour clears minutes
};
