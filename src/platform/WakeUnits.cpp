/*
 * Writes and manages a pair of systemd user units: a persistent calendar timer and a template
 * service that run the program with --deliver-notifications at a given moment. Every name derives
 * from baseName(), a tag hashed from the container path. All files sit in the config location's
 * systemd/user folder. write() builds the service text first, which is empty when
 * SystemdUnitText::isProgramPath rejects the program, then makes the folder private and writes the
 * service before the timer. exist() and remove() act on both files.
 */
#include "WakeUnits.h"

#include "AppGroup.h"
#include "Localization.h"
#include "SystemdUnitText.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
// Content reaches the path only on commit(); a failed open or permission change returns false and
// leaves the existing file as it was.
bool writePrivate(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

// Both units skip silently once the program is gone (the package removed), so a login never
// shows a failed unit for it.
QString unitSection(const QString& program)
{
    // Both values go through specifiersEscaped, so a percent in the localized text or in the path
    // is not expanded by systemd.
    return QStringLiteral("[Unit]\nDescription=%1\nConditionFileIsExecutable=%2\n")
        .arg(
            SystemdUnitText::specifiersEscaped(Localization::text("notification.wake.description")),
            SystemdUnitText::specifiersEscaped(program));
}
} // namespace

QString WakeUnits::baseName()
{
    // The first 8 hex digits of the SHA-1 of the container path in UTF-8; the same path always
    // gives the same tag, e.g. brevant-notify- followed by 8 hex digits.
    const QByteArray tag =
        QCryptographicHash::hash(AppGroup::containerPath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(8);
    return QStringLiteral("brevant-notify-") + QString::fromLatin1(tag);
}

QString WakeUnits::timerName()
{
    return baseName() + QStringLiteral(".timer");
}

QString WakeUnits::serviceName()
{
    // The trailing @ makes this a template; instanceName fills in the instance with epoch
    // milliseconds.
    return baseName() + QStringLiteral("@.service");
}

QString WakeUnits::instanceName(const QDateTime& at)
{
    // A moment 1000 ms after the epoch gives the base name, then @1000.service, so each distinct
    // time has its own instance.
    return baseName() + QLatin1Char('@') + QString::number(at.toMSecsSinceEpoch()) +
           QStringLiteral(".service");
}

QString WakeUnits::directory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/systemd/user");
}

QString WakeUnits::timerPath()
{
    return directory() + QLatin1Char('/') + timerName();
}

QString WakeUnits::servicePath()
{
    return directory() + QLatin1Char('/') + serviceName();
}

QString WakeUnits::calendarTime(const QDateTime& at)
{
    // Converted to UTC first, so the local zone does not matter: the epoch itself prints as
    // 1970-01-01 00:00:00.000 UTC.
    return at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral(" UTC");
}

QString WakeUnits::timerText(const QDateTime& at, const QString& program)
{
    // Unit= names the instance derived from the same `at`, so the timer always starts the instance
    // that instanceName(at) returns.
    return unitSection(program) +
           QStringLiteral("\n[Timer]\nOnCalendar=%1\nPersistent=true\nAccuracySec=1ms\nUnit=%2\n"
                          "\n[Install]\nWantedBy=timers.target\n")
               .arg(calendarTime(at), instanceName(at));
}

QString WakeUnits::serviceText(const QString& program)
{
    // A rejected program path yields empty text, which write() takes as failure.
    if (!SystemdUnitText::isProgramPath(program))
        return {};
    QString text = unitSection(program) + QStringLiteral("\n[Service]\n");
    // The delivery run reads the same container as the app that set the timer.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        if (qEnvironmentVariableIsSet(name))
            text += QStringLiteral("Environment=") +
                    SystemdUnitText::quoted(QLatin1String(name) + QLatin1Char('=') +
                                            qEnvironmentVariable(name)) +
                    QLatin1Char('\n');
    // With neither variable set, the Service section holds only this ExecStart line.
    return text + QStringLiteral("ExecStart=") + SystemdUnitText::quoted(program) +
           QStringLiteral(" --deliver-notifications\n");
}

bool WakeUnits::write(const QDateTime& at, const QString& program)
{
    // The service text is built before any folder is made, so a rejected path creates nothing. The
    // && chain stops at the first failure, so in one call the timer is written only after its
    // service was.
    const QString service = serviceText(program);
    // Folders made here are the user's alone: whoever could write to them would choose what
    // runs at every login.
    return !service.isEmpty() && AppGroup::makePrivatePath(directory()) &&
           writePrivate(servicePath(), service) &&
           writePrivate(timerPath(), timerText(at, program));
}

bool WakeUnits::exist()
{
    // Either file alone counts, so a pair left half-written still reports true.
    return QFile::exists(timerPath()) || QFile::exists(servicePath());
}

void WakeUnits::remove()
{
    // Each result is ignored, so a missing file does not keep the other from being removed.
    QFile::remove(timerPath());
    QFile::remove(servicePath());
}
