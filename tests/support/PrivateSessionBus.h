#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus of the test's own: a dbus-daemon that nothing else knows, with no
// services to start, stopped with the test (and killed by the system should the test die).
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();

    bool isRunning() const { return !m_address.isEmpty(); }
    // What DBUS_SESSION_BUS_ADDRESS holds to reach this bus.
    QString address() const { return m_address; }
    // An address where no bus listens.
    QString deadAddress() const;
    // Points the session bus of this process, and of programs it starts, at this bus.
    void makeSessionBus() const;

    // Starts child processes so they die with the test, whatever ends it.
    static void dieWithParent(QProcess& process);

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
