#include "SystemWake.h"

#include "Clock.h"
#include "CrashReporter.h"
#include "NotificationStateFile.h"
#include "WakeAutostart.h"
#include "WakeUnits.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {
constexpr int commandTimeoutMs = 10000;
constexpr qsizetype longestLogged = 240;
// Requests that came due but found no notification service are tried again this much later,
// for as long as they are recent.
constexpr qint64 retryDueAfterSecs = 120;
constexpr qint64 retryDueForSecs = 86400;

QString systemctl()
{
    return QStandardPaths::findExecutable(QStringLiteral("systemctl"));
}

QString program()
{
    return QCoreApplication::applicationFilePath();
}
} // namespace

std::optional<QDateTime> SystemWake::wakeTime(const NotificationState& state, const QDateTime& now)
{
    std::optional<QDateTime> at = state.nextFireDate(now);
    const QDateTime retry = now.addSecs(retryDueAfterSecs);
    for (const NotificationRequest& request : state.pending)
        if (request.fireDate <= now && request.fireDate > now.addSecs(-retryDueForSecs) &&
            (!at || retry < *at))
            at = retry;
    // systemd never fires a calendar timer set to a time already gone by when it reads it.
    if (at && *at < now.addSecs(1))
        at = now.addSecs(1);
    return at;
}

void SystemWake::arm(const std::function<void()>& done)
{
    const bool systemd = !systemctl().isEmpty();
    std::optional<QDateTime> at;
    bool unchanged = false;
    bool unitsThere = false;
    bool unitsWritten = false;
    QString failure;
    NotificationStateFile::update([&](NotificationState& state) {
        at = wakeTime(state, Clock::now());
        QString how = !at ? QString() : systemd ? WakeUnits::timerName() : WakeAutostart::fileName();
        // Once per process it is installed whatever the file says: the user or a cleaner may
        // have removed it, or systemd come or gone.
        if (m_armedOnce && state.wakeAt == at && state.wakeUnit == how) {
            unchanged = true;
            return false;
        }
        unitsThere = WakeUnits::exist();
        if (!at) {
            WakeAutostart::remove();
            // The timer is stopped before its files go; without systemctl there is nothing
            // to stop.
            if (!systemd)
                WakeUnits::remove();
        } else if (systemd && WakeUnits::write(*at, program())) {
            WakeAutostart::remove();
        } else {
            if (systemd)
                failure = QStringLiteral("the units could not be written to ") +
                          WakeUnits::directory();
            WakeUnits::remove();
            how = WakeAutostart::fileName();
            if (!WakeAutostart::write(program())) {
                failure = QStringLiteral("the autostart entry could not be written to ") +
                          WakeAutostart::path();
                how.clear();
            }
        }
        state.wakeAt = at;
        state.wakeUnit = how;
        unitsWritten = systemd && how == WakeUnits::timerName();
        return true;
    });
    m_armedOnce = true;
    if (!failure.isEmpty())
        logFailure(failure);
    if (unitsWritten)
        enableTimer(done);
    else if (!unchanged && !at && systemd && unitsThere)
        removeTimer(done);
    else
        done();
}

void SystemWake::enableTimer(const std::function<void()>& done)
{
    const QString timer = WakeUnits::timerName();
    runAll({{QStringLiteral("daemon-reload")},
            {QStringLiteral("enable"), timer},
            {QStringLiteral("restart"), timer}},
           [this, done](const QString& failure) {
               if (failure.isEmpty()) {
                   m_lastFailure.clear();
                   // systemd works again: the login entry of a session without it goes.
                   WakeAutostart::remove();
               } else {
                   logFailure(failure);
                   fallBackToAutostart();
               }
               done();
           });
}

void SystemWake::fallBackToAutostart()
{
    // Decided again under the lock: another process may have changed the requests meanwhile.
    NotificationStateFile::update([](NotificationState& state) {
        const std::optional<QDateTime> at = wakeTime(state, Clock::now());
        WakeUnits::remove();
        const QString how =
            at && WakeAutostart::write(program()) ? WakeAutostart::fileName() : QString();
        if (state.wakeUnit == how && state.wakeAt == at)
            return false;
        state.wakeUnit = how;
        state.wakeAt = at;
        return true;
    });
}

void SystemWake::removeTimer(const std::function<void()>& done)
{
    // A timer already gone is no failure.
    run({QStringLiteral("disable"), QStringLiteral("--now"), WakeUnits::timerName()},
        [this, done](const QString&) {
            bool armAgain = false;
            NotificationStateFile::update([&armAgain](NotificationState& state) {
                // Requests came meanwhile (from the other process): they need the timer back.
                armAgain = wakeTime(state, Clock::now()).has_value();
                if (!armAgain)
                    WakeUnits::remove();
                return false;
            });
            if (armAgain) {
                m_armedOnce = false;
                arm(done);
                return;
            }
            run({QStringLiteral("daemon-reload")}, [done](const QString&) { done(); });
        });
}

void SystemWake::runAll(QList<QStringList> commands,
                        const std::function<void(const QString& failure)>& next)
{
    if (commands.isEmpty()) {
        next(QString());
        return;
    }
    const QStringList first = commands.takeFirst();
    run(first, [this, commands, next](const QString& failure) {
        if (!failure.isEmpty())
            next(failure);
        else
            runAll(commands, next);
    });
}

void SystemWake::run(const QStringList& arguments,
                     const std::function<void(const QString& failure)>& next)
{
    const QString program = systemctl();
    if (program.isEmpty()) {
        next(QStringLiteral("systemctl is gone"));
        return;
    }
    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(QStringList{QStringLiteral("--user")} + arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    ++m_running;
    // Exactly one answer, whether the command ends, fails to start or hangs.
    auto answered = std::make_shared<bool>(false);
    const auto finish = [this, process, next, answered](const QString& failure) {
        if (*answered)
            return;
        *answered = true;
        --m_running;
        process->disconnect(this);
        process->deleteLater();
        next(failure);
    };
    const QString name = QStringLiteral("systemctl ") + arguments.constFirst();
    connect(process, &QProcess::finished, this,
            [process, name, finish](int code, QProcess::ExitStatus status) {
                if (status == QProcess::NormalExit && code == 0) {
                    finish(QString());
                    return;
                }
                QString said = QString::fromLocal8Bit(process->readAllStandardError()).simplified();
                if (said.isEmpty())
                    said = QString::fromLocal8Bit(process->readAllStandardOutput()).simplified();
                const QString how = status == QProcess::NormalExit
                                        ? QStringLiteral("exit code %1").arg(code)
                                        : QStringLiteral("crashed");
                finish(name + QStringLiteral(" failed (") + how + QStringLiteral(")") +
                       (said.isEmpty() ? QString() : QStringLiteral(": ") + said));
            });
    connect(process, &QProcess::errorOccurred, this,
            [process, name, finish](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    finish(name + QStringLiteral(" could not start: ") + process->errorString());
            });
    QTimer::singleShot(commandTimeoutMs, process, [process] { process->kill(); });
    process->start();
}

void SystemWake::abort()
{
    // Nothing follows an aborted command, so no new one starts while the app quits.
    for (QProcess* process : findChildren<QProcess*>()) {
        process->disconnect(this);
        process->kill();
        process->waitForFinished(1000);
        delete process;
    }
    m_running = 0;
}

void SystemWake::logFailure(const QString& failure)
{
    // One line per kind of failure: a session without a systemd user manager fails the same
    // way on every change, and saying so once is enough.
    if (failure == m_lastFailure)
        return;
    m_lastFailure = failure;
    QString line =
        QStringLiteral("UserNotificationCenter: the wake-up timer was not set: ") + failure;
    if (line.size() > longestLogged)
        line = line.left(longestLogged) + QStringLiteral("…");
    CrashReporter::log(line);
}
