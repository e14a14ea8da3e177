#include "LinkHandover.h"

#include "CrashReporter.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <utility>

namespace {
constexpr int startTimeoutMs = 10000;

// What the app needs from this process's environment to open on the same desktop and
// container.
const char* const passedOn[] = {"XDG_ACTIVATION_TOKEN", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                "WAYLAND_DISPLAY",      "DISPLAY",       "XAUTHORITY",
                                "QT_QPA_PLATFORM"};
} // namespace

void LinkHandover::open(const QUrl& link, const QString& activationToken,
                        const std::function<void()>& done)
{
    // Read from here by whatever raises the window: the running app's hand-over, or the app
    // started below, which inherits it.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    SingleInstance instance;
    if (instance.forwardToRunningInstance(link)) {
        done();
        return;
    }
    startApp(link, done);
}

void LinkHandover::startApp(const QUrl& link, const std::function<void()>& done)
{
    const QString app = QCoreApplication::applicationFilePath();
    const QStringList arguments{link.toString(QUrl::FullyEncoded)};
    const QString systemdRun = QStandardPaths::findExecutable(QStringLiteral("systemd-run"));
    // Started by a systemd unit, the app would end with this run's unit: it gets a unit of
    // its own, as the desktop gives an app it starts.
    if (!qEnvironmentVariableIsSet("INVOCATION_ID") || systemdRun.isEmpty()) {
        QProcess::startDetached(app, arguments);
        done();
        return;
    }
    QStringList run{QStringLiteral("--user"), QStringLiteral("--quiet"),
                    QStringLiteral("--collect"),
                    QStringLiteral("--unit=app-brevant-%1")
                        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))};
    for (const char* name : passedOn)
        if (qEnvironmentVariableIsSet(name))
            run << QStringLiteral("--setenv=%1=%2")
                       .arg(QLatin1String(name), qEnvironmentVariable(name));
    run << QStringLiteral("--") << app << arguments;
    auto* process = new QProcess(this);
    process->setStandardInputFile(QProcess::nullDevice());
    ++m_starting;
    auto answered = std::make_shared<bool>(false);
    const auto finish = [this, process, app, arguments, done, answered](bool started) {
        if (std::exchange(*answered, true))
            return;
        --m_starting;
        process->disconnect(this);
        process->deleteLater();
        if (!started) {
            CrashReporter::log(
                QStringLiteral("LinkHandover: systemd-run failed: ") +
                QString::fromLocal8Bit(process->readAllStandardError()).simplified());
            QProcess::startDetached(app, arguments);
        }
        done();
    };
    connect(process, &QProcess::finished, this, [finish](int code, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && code == 0);
    });
    connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    QTimer::singleShot(startTimeoutMs, process, [process] { process->kill(); });
    process->start(systemdRun, run);
}
