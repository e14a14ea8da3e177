/*
 * Writes executable shell scripts named systemd-run and systemctl into a temporary directory and
 * puts that directory first on PATH, so they are found instead of the system's programs. Each
 * script appends an '@@ ' line with its own name, then each argument on its own line, to the log
 * file named by an environment variable. commands parses that log back into commands, and
 * lastOption searches the result. A non-empty failure variable makes every script print that
 * message to stderr and exit with status 1.
 */
#include "FakeSystemd.h"

#include <QFile>

namespace {
const char script[] = R"(#!/bin/sh
{ printf '@@ %s\n' "${0##*/}"; for argument in "$@"; do printf '%s\n' "$argument"; done; } >> "$BREVANT_FAKE_SYSTEMD_LOG"
if [ -n "$BREVANT_FAKE_SYSTEMD_FAILURE" ]; then
  printf '%s\n' "$BREVANT_FAKE_SYSTEMD_FAILURE" >&2
  exit 1
fi
)";
} // namespace

FakeSystemd::FakeSystemd()
    : m_log(m_dir.filePath(QStringLiteral("commands.log"))), m_systemPath(qgetenv("PATH"))
{
    for (const QString& name : {QStringLiteral("systemd-run"), QStringLiteral("systemctl")})
        write(name);
    // PATH is changed for the whole process, so child processes started by the test inherit it and
    // find the scripts first.
    qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_systemPath);
    qputenv("BREVANT_FAKE_SYSTEMD_LOG", QFile::encodeName(m_log));
    // Starts in succeeding mode even if an earlier fake left a failure message in the environment.
    failWith(QString());
}

QList<FakeSystemd::Command> FakeSystemd::commands() const
{
    QList<Command> commands;
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return commands;
    // Blank lines, including the one after the final newline, are skipped, and argument lines
    // before any marker are dropped.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("@@ "))
            commands << Command{QString::fromUtf8(line.mid(3)), {}};
        else if (!commands.isEmpty() && !line.isEmpty())
            commands.last().arguments << QString::fromUtf8(line);
    }
    return commands;
}

QString FakeSystemd::lastOption(const QString& program, const QString& name) const
{
    const QList<Command> all = commands();
    // Only the newest command of that program is searched. If it lacks the option the result is
    // empty, even when an older command had it. For name "unit" and argument "--unit=app.service",
    // the prefix is 7 characters long and "app.service" is returned.
    for (auto command = all.crbegin(); command != all.crend(); ++command) {
        if (command->program != program)
            continue;
        for (const QString& argument : command->arguments)
            if (argument.startsWith(QStringLiteral("--") + name + QLatin1Char('=')))
                return argument.mid(name.size() + 3);
        return QString();
    }
    return QString();
}

void FakeSystemd::clear()
{
    QFile::remove(m_log);
}

void FakeSystemd::write(const QString& program)
{
    QFile file(m_dir.filePath(program));
    if (file.open(QIODevice::WriteOnly))
        file.write(script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void FakeSystemd::setInstalled(const QString& program, bool installed)
{
    m_missing.removeAll(program);
    if (installed) {
        write(program);
    } else {
        QFile::remove(m_dir.filePath(program));
        m_missing << program;
    }
    const QByteArray own = QFile::encodeName(m_dir.path());
    // While any program is missing, PATH holds only the fake directory, so the system copy cannot
    // be found. Once none is missing, the saved original PATH is appended again.
    qputenv("PATH", m_missing.isEmpty() ? own + ':' + m_systemPath : own);
}

void FakeSystemd::failWith(const QString& message)
{
    qputenv("BREVANT_FAKE_SYSTEMD_FAILURE", message.toUtf8());
}
