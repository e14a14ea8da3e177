#pragma once

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

// The systemd user timer that starts the delivery run (`brevant --deliver-notifications`)
// while the app is closed. It is set to a calendar time and kept persistent, so a reminder
// due while the machine slept comes right after it wakes. Commands run without blocking, and
// what they print goes to the log as one line, never to the app's own output.
class SystemWake : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Stops the timer `current` (if any) and sets a new one to `at` (if given); `done` gets
    // the unit armed afterwards, empty for none.
    void arm(const std::optional<QDateTime>& at, const QString& current,
             const std::function<void(const QString& unit)>& done);
    bool isBusy() const { return m_running > 0; }
    // Ends commands still running (at quit, after waiting for them).
    void abort();

    // The two unit names this container's timers take turns with: a new timer never takes
    // the name of the one whose delivery run may be setting it.
    static QStringList unitNames();
    // `at` as systemd reads a calendar time, to the millisecond, in UTC.
    static QString calendarTime(const QDateTime& at);

private:
    void run(const QString& program, const QStringList& arguments,
             const std::function<void(const QString& failure)>& next);
    void start(const std::optional<QDateTime>& at, const QString& current,
               const std::function<void(const QString& unit)>& done);
    void logFailure(const QString& failure);

    int m_running = 0;
    QString m_lastFailure;
};
