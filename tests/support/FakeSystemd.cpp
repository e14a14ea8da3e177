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

FakeSystemd::FakeSystemd() : m_log(m_dir.filePath(QStringLiteral("commands.log")))
{
    for (const QString& name : {QStringLiteral("systemd-run"), QStringLiteral("systemctl")}) {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(script);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + qgetenv("PATH"));
    qputenv("BREVANT_FAKE_SYSTEMD_LOG", QFile::encodeName(m_log));
    failWith(QString());
}

QList<FakeSystemd::Command> FakeSystemd::commands() const
{
    QList<Command> commands;
    QFile file(m_log);
    if (!file.open(QIODevice::ReadOnly))
        return commands;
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

void FakeSystemd::failWith(const QString& message)
{
    qputenv("BREVANT_FAKE_SYSTEMD_FAILURE", message.toUtf8());
}
