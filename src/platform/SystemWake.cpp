#include "SystemWake.h"

#include "AppGroup.h"
#include "CrashReporter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {
constexpr int commandTimeoutMs = 10000;
constexpr qsizetype longestLogged = 240;
} // namespace

QStringList SystemWake::unitNames()
{
    // Named after the container, so a second container (another XDG_DATA_HOME) has its own.
    const QByteArray tag =
        QCryptographicHash::hash(AppGroup::containerPath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(8);
    const QString base = QStringLiteral("brevant-notify-") + QString::fromLatin1(tag);
    return {base + QStringLiteral("-a"), base + QStringLiteral("-b")};
}

QString SystemWake::calendarTime(const QDateTime& at)
{
    return at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral(" UTC");
}

void SystemWake::arm(const std::optional<QDateTime>& at, const QString& current,
                     const std::function<void(const QString& unit)>& done)
{
    if (QStandardPaths::findExecutable(QStringLiteral("systemd-run")).isEmpty()) {
        done(QString());
        return;
    }
    const QString systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (current.isEmpty() || systemctl.isEmpty()) {
        start(at, current, done);
        return;
    }
    // A timer that already fired is gone; failing to stop it is no failure.
    run(systemctl,
        {QStringLiteral("--user"), QStringLiteral("stop"), current + QStringLiteral(".timer")},
        [this, at, current, done](const QString&) { start(at, current, done); });
}

void SystemWake::start(const std::optional<QDateTime>& at, const QString& current,
                       const std::function<void(const QString& unit)>& done)
{
    if (!at) {
        done(QString());
        return;
    }
    const QStringList names = unitNames();
    const QString unit = current == names.constFirst() ? names.constLast() : names.constFirst();
    QStringList arguments{QStringLiteral("--user"),
                          QStringLiteral("--collect"),
                          QStringLiteral("--quiet"),
                          QStringLiteral("--unit=") + unit,
                          QStringLiteral("--on-calendar=") + calendarTime(*at),
                          QStringLiteral("--timer-property=Persistent=true"),
                          QStringLiteral("--timer-property=AccuracySec=1ms")};
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        if (qEnvironmentVariableIsSet(name))
            arguments << QStringLiteral("--setenv=%1=%2")
                             .arg(QLatin1String(name), qEnvironmentVariable(name));
    arguments << QCoreApplication::applicationFilePath()
              << QStringLiteral("--deliver-notifications");
    run(QStandardPaths::findExecutable(QStringLiteral("systemd-run")), arguments,
        [this, unit, done](const QString& failure) {
            if (failure.isEmpty()) {
                m_lastFailure.clear();
                done(unit);
                return;
            }
            logFailure(failure);
            done(QString());
        });
}

void SystemWake::run(const QString& program, const QStringList& arguments,
                     const std::function<void(const QString& failure)>& next)
{
    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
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
    const QString name = QFileInfo(program).fileName();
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
    // One line per kind of failure: a session without a systemd user instance fails the same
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
