#pragma once

#include <QDateTime>
#include <QString>

// The systemd user units that start the delivery run while the app is closed: a timer set to
// a calendar time, persistent so a time missed while the machine was off fires at the next
// login, and the service it starts. The service is a template, and each time gets its own
// instance, so a delivery run still waiting for clicks never holds up the next one.
class WakeUnits {
  public:
    // Named after the container, so a second container (another XDG_DATA_HOME) has its own.
    static QString baseName();
    static QString timerName();
    static QString serviceName();
    // The instance of the service that the timer for `at` starts.
    static QString instanceName(const QDateTime& at);
    // $XDG_CONFIG_HOME/systemd/user
    static QString directory();
    static QString timerPath();
    static QString servicePath();

    // `at` as systemd reads a calendar time, to the millisecond, in UTC.
    static QString calendarTime(const QDateTime& at);
    static QString timerText(const QDateTime& at, const QString& program);
    // Empty when systemd would refuse `program`'s path.
    static QString serviceText(const QString& program);

    // Writes both files (private to the user); false when they could not be written or
    // systemd would refuse the program's path.
    static bool write(const QDateTime& at, const QString& program);
    static bool exist();
    static void remove();
};
