/*
 * Runs a dbus-daemon of its own from a config written into the object's temporary directory, where
 * it listens on a socket. It takes the daemon's address from the first line the daemon prints. The
 * address stays empty when the config cannot be written, or when the daemon does not start or
 * print in time, and isRunning() reports that. The destructor stops the daemon gently first and
 * then by force, and dieWithParent() covers a test process that dies before it.
 */
#include "PrivateSessionBus.h"

#include <QFile>

#include <csignal>

#include <sys/prctl.h>

namespace {
// A session bus that starts nothing by itself: no service directories, so no notification
// daemon installed on the machine can answer in place of the test's own.
const char config[] =
    R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    const QString configFile = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(configFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // The %1 in the listen element becomes a socket path inside this object's temporary directory,
    // so each instance has a socket of its own.
    file.write(QString::fromLatin1(config).arg(m_dir.filePath(QStringLiteral("bus"))).toUtf8());
    file.close();
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    m_daemon.setArguments({QStringLiteral("--config-file=") + configFile,
                           QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                           QStringLiteral("--print-address=1")});
    dieWithParent(m_daemon);
    m_daemon.start();
    if (m_daemon.waitForStarted(5000)) {
        // With --print-address=1 the daemon writes its address to stdout. The loop waits, 5
        // seconds at a time, until a whole line is there or nothing more comes, so a partly
        // written line is never taken as the address.
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    // What it says otherwise (as root it cannot raise its file limit) is no news.
    if (m_address.isEmpty())
        qWarning("dbus-daemon: %s %s", qPrintable(m_daemon.errorString()),
                 m_daemon.readAllStandardError().constData());
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // terminate() asks the daemon to stop; only if it has not ended within 3 seconds is it killed.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(3000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
}

QString PrivateSessionBus::deadAddress() const
{
    return QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus-here"));
}

void PrivateSessionBus::makeSessionBus() const
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
}

void PrivateSessionBus::dieWithParent(QProcess& process)
{
    // The modifier runs in the child between fork and exec, so the daemon asks the kernel for
    // SIGKILL when its parent goes.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}
