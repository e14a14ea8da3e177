/*
 * Builds, writes and removes an XDG autostart desktop entry that runs the given program with
 * --deliver-notifications at login. path() puts the entry in the config location's autostart
 * folder, named with the per-container tag from WakeUnits::baseName. text() assembles the entry's
 * keys, and write() makes the folder private and commits the text through QSaveFile. Values get
 * two layers of escaping: quotedArgument applies the Exec line's argument quoting, and
 * escapedValue then applies the desktop entry's string escapes on top.
 */
#include "WakeAutostart.h"

#include "AppGroup.h"
#include "Localization.h"
#include "WakeUnits.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString WakeAutostart::fileName()
{
    // The name shares WakeUnits' per-container tag, so entries written from different containers
    // do not overwrite each other.
    return WakeUnits::baseName() + QStringLiteral(".desktop");
}

QString WakeAutostart::path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + fileName();
}

QString WakeAutostart::escapedValue(const QString& value)
{
    QString escaped;
    // Only backslash, newline, tab and carriage return change; e.g. a\b followed by a newline
    // becomes the literal characters a\\b\n, while quotes and other characters pass through.
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            escaped += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

QString WakeAutostart::quotedArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        // Inside double quotes these four characters take a backslash, so a"b becomes a\"b before
        // the string-value escapes double that backslash again.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        // The percent is appended once and then again, so 50% becomes 50%% and is not read as a
        // field code.
        if (c == QLatin1Char('%'))
            quoted += c;
    }
    // The Exec line is itself a string value, whose escapes come on top.
    return escapedValue(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QString WakeAutostart::text(const QString& program)
{
    // The same container as the app that wrote the entry.
    QString environment;
    // Each set variable becomes one quoted NAME=value argument followed by a space; unset ones are
    // left out, so with neither set the Exec line starts directly with the quoted program.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        if (qEnvironmentVariableIsSet(name))
            environment += quotedArgument(QLatin1String(name) + QLatin1Char('=') +
                                          qEnvironmentVariable(name)) +
                           QLatin1Char(' ');
    // With only XDG_DATA_HOME=/d set, the Exec line begins env "XDG_DATA_HOME=/d" and then the
    // quoted program.
    if (!environment.isEmpty())
        environment.prepend(QStringLiteral("env "));
    // TryExec: once the program is removed with its package, the entry is skipped silently.
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nComment=%2\nIcon=brevant\n"
                          "TryExec=%3\nExec=%4%5 --deliver-notifications\nNoDisplay=true\n"
                          "Terminal=false\nX-GNOME-Autostart-enabled=true\n")
        .arg(escapedValue(Localization::text("notification.autostart.name")),
             escapedValue(Localization::text("notification.wake.description")),
             escapedValue(program), environment, quotedArgument(program));
}

bool WakeAutostart::write(const QString& program)
{
    const QString file = path();
    // The autostart folder must be made private first; if that fails, nothing is written and false
    // is returned.
    if (!AppGroup::makePrivatePath(QFileInfo(file).absolutePath()))
        return false;
    QSaveFile entry(file);
    // Owner-only permissions go on before any content; a failed open or permission change returns
    // false, and the existing entry stays, since only commit() replaces it.
    if (!entry.open(QIODevice::WriteOnly) ||
        !entry.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    entry.write(text(program).toUtf8());
    // QSaveFile remembers a failed write, so commit() then fails and returns false; on success the
    // finished file is renamed into place.
    return entry.commit();
}

void WakeAutostart::remove()
{
    // A missing file is not an error here; the result of QFile::remove is ignored, so calling this
    // twice is harmless.
    QFile::remove(path());
}
