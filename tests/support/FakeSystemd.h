#pragma once

#include <QStringList>
#include <QTemporaryDir>

// Stand-ins for systemd-run and systemctl, put first on PATH for the test and the programs it
// starts: they record every command and succeed, or fail with a given message, and never
// reach the machine's real systemd.
class FakeSystemd {
public:
    FakeSystemd();

    struct Command {
        QString program;
        QStringList arguments;
    };
    QList<Command> commands() const;
    // The value of `--name=value` in the last command of `program`.
    QString lastOption(const QString& program, const QString& name) const;
    void clear();
    // Every command fails, printing `message` to its error output; empty: they succeed.
    static void failWith(const QString& message);

private:
    QTemporaryDir m_dir;
    QString m_log;
};
