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
    // Takes a program away, as on a system without it: PATH then holds the stand-ins alone,
    // so the machine's own is not found either. Put back, PATH is as it was.
    void setInstalled(const QString& program, bool installed);
    QString path() const { return m_dir.path(); }

  private:
    void write(const QString& program);

    QTemporaryDir m_dir;
    QString m_log;
    QByteArray m_systemPath;
    QStringList m_missing;
};
