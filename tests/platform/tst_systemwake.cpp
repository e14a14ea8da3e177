#include "Clock.h"
#include "CrashReporter.h"
#include "FakeSystemd.h"
#include "Localization.h"
#include "NotificationStateFile.h"
#include "SystemWake.h"
#include "TestEnvironment.h"
#include "WakeAutostart.h"
#include "WakeUnits.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

namespace {
const QDateTime noon(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);

void setPending(const QList<qint64>& firesInMsecs)
{
    NotificationStateFile::update([&](NotificationState& state) {
        state.pending.clear();
        for (qint64 msecs : firesInMsecs) {
            NotificationRequest request;
            request.identifier = QStringLiteral("goal-%1").arg(msecs);
            request.title = QStringLiteral("Reached!");
            request.fireDate = Clock::now().addMSecs(msecs);
            state.pending << request;
        }
        return true;
    });
}

void arm(SystemWake& wake)
{
    bool done = false;
    wake.arm([&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
}

QStringList lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

int mode(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// The systemctl commands run, each without its leading --user.
QList<QStringList> systemctlCalls(const FakeSystemd& systemd)
{
    QList<QStringList> calls;
    for (const FakeSystemd::Command& command : systemd.commands()) {
        if (command.program != QLatin1String("systemctl"))
            continue;
        QStringList arguments = command.arguments;
        if (arguments.value(0) == QLatin1String("--user"))
            arguments.removeFirst();
        else
            arguments.prepend(QStringLiteral("(no --user)"));
        calls << arguments;
    }
    return calls;
}

QList<QStringList> enabling()
{
    return {{QStringLiteral("daemon-reload")},
            {QStringLiteral("enable"), WakeUnits::timerName()},
            {QStringLiteral("restart"), WakeUnits::timerName()}};
}

QList<QStringList> disabling()
{
    return {{QStringLiteral("disable"), QStringLiteral("--now"), WakeUnits::timerName()},
            {QStringLiteral("daemon-reload")}};
}
} // namespace

// The wake-up of the closed app: persistent systemd user units at the earliest request, an
// autostart entry where there is no systemd user manager, nothing once nothing is pending;
// against stand-ins for systemctl that record what they are asked.
class TestSystemWake : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeSystemd> systemd;
    std::unique_ptr<TestEnvironment> env;

  private slots:
    void initTestCase()
    {
        Localization::configure(QLocale(QStringLiteral("en_US")));
        systemd = std::make_unique<FakeSystemd>();
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Clock::setNow(noon);
        systemd->clear();
        FakeSystemd::failWith(QString());
        systemd->setInstalled(QStringLiteral("systemctl"), true);
    }

    void cleanup() { env.reset(); }

    // A timer at the calendar time of the earliest request, persistent, starting the delivery
    // run of this program for this container; both files the user's alone.
    void unitsAtTheEarliestRequest()
    {
        setPending({7200000, 3600123});
        SystemWake wake;
        arm(wake);
        const QString program = QCoreApplication::applicationFilePath();
        const QDateTime at = noon.addMSecs(3600123);
        QCOMPARE(systemctlCalls(*systemd), enabling());

        const QStringList timer = lines(WakeUnits::timerPath());
        for (const QString& line :
             {QStringLiteral("OnCalendar=2026-12-13 13:00:00.123 UTC"),
              QStringLiteral("Persistent=true"), QStringLiteral("AccuracySec=1ms"),
              QStringLiteral("WantedBy=timers.target"),
              QStringLiteral("Unit=") + WakeUnits::instanceName(at),
              QStringLiteral("ConditionFileIsExecutable=") + program})
            QVERIFY2(timer.contains(line), qPrintable(line));
        QVERIFY(WakeUnits::instanceName(at).startsWith(WakeUnits::baseName() + QLatin1Char('@')));
        QVERIFY(WakeUnits::timerPath().startsWith(env->configHome() +
                                                  QStringLiteral("/systemd/user/")));

        const QStringList service = lines(WakeUnits::servicePath());
        for (const QString& line :
             {QStringLiteral("ExecStart=\"%1\" --deliver-notifications").arg(program),
              QStringLiteral("ConditionFileIsExecutable=") + program,
              QStringLiteral("Environment=\"XDG_DATA_HOME=%1\"").arg(env->dataHome()),
              QStringLiteral("Environment=\"XDG_CONFIG_HOME=%1\"").arg(env->configHome()),
              QStringLiteral("Description=Shows Brevant's goal notifications while the app is "
                             "closed")})
            QVERIFY2(service.contains(line), qPrintable(line));

        for (const QString& file : {WakeUnits::timerPath(), WakeUnits::servicePath()})
            QCOMPARE(mode(file), 0600);
        for (const QString& dir :
             {env->configHome() + QStringLiteral("/systemd"), WakeUnits::directory()})
            QCOMPARE(mode(dir), 0700);
        QCOMPARE(NotificationStateFile::read().wakeUnit, WakeUnits::timerName());
        QVERIFY(!QFile::exists(WakeAutostart::path()));

        // Nothing changed: nothing is asked of systemd again.
        systemd->clear();
        arm(wake);
        QVERIFY(systemd->commands().isEmpty());

        // An earlier request moves the timer, and its run is a new instance.
        setPending({7200000, 3600123, 60000});
        arm(wake);
        QCOMPARE(systemctlCalls(*systemd), enabling());
        QVERIFY(lines(WakeUnits::timerPath())
                    .contains(QStringLiteral("OnCalendar=2026-12-13 12:01:00.000 UTC")));
        QVERIFY(lines(WakeUnits::timerPath())
                    .contains(QStringLiteral("Unit=") + WakeUnits::instanceName(noon.addSecs(60))));
    }

    // Another container (another XDG_DATA_HOME) has units of its own.
    void unitsBelongToTheContainer()
    {
        const QString first = WakeUnits::baseName();
        TestEnvironment other;
        QVERIFY(WakeUnits::baseName() != first);
        QVERIFY(WakeUnits::baseName().startsWith(QStringLiteral("brevant-notify-")));
    }

    // Requests that came due but found no notification service (a delivery at login before
    // the desktop was ready) are tried again shortly, not left for the app's next start.
    void dueRequestsAreTriedAgain()
    {
        setPending({-5000});
        SystemWake wake;
        arm(wake);
        QVERIFY(lines(WakeUnits::timerPath())
                    .contains(QStringLiteral("OnCalendar=2026-12-13 12:02:00.000 UTC")));
        // One long overdue is left for the app.
        setPending({-2LL * 86400000});
        arm(wake);
        QVERIFY(!QFile::exists(WakeUnits::timerPath()));
    }

    // The last request gone (the last habit removed, notifications switched off): the timer
    // is stopped and disabled, and its files go.
    void removedWhenNothingIsPending()
    {
        setPending({3600000});
        SystemWake wake;
        arm(wake);
        systemd->clear();
        setPending({});
        arm(wake);
        QCOMPARE(systemctlCalls(*systemd), disabling());
        QVERIFY(!QFile::exists(WakeUnits::timerPath()));
        QVERIFY(!QFile::exists(WakeUnits::servicePath()));
        QVERIFY(NotificationStateFile::read().wakeUnit.isEmpty());

        // Nothing installed, nothing pending: systemd is left alone.
        systemd->clear();
        SystemWake later;
        arm(later);
        QVERIFY(systemd->commands().isEmpty());
    }

    // Without a systemd user manager the delivery runs at login from an autostart entry,
    // which goes again once nothing is pending or systemd is there after all.
    void autostartWithoutSystemd_data()
    {
        QTest::addColumn<bool>("systemctlThere");
        QTest::newRow("no systemctl") << false;
        QTest::newRow("systemctl --user fails") << true;
    }

    void autostartWithoutSystemd()
    {
        QFETCH(bool, systemctlThere);
        const QString failure = QStringLiteral("Failed to connect to bus: No medium found");
        if (systemctlThere)
            FakeSystemd::failWith(failure);
        else
            systemd->setInstalled(QStringLiteral("systemctl"), false);
        setPending({3600000});
        SystemWake wake;
        arm(wake);

        const QString program = QCoreApplication::applicationFilePath();
        const QStringList entry = lines(WakeAutostart::path());
        QVERIFY(
            WakeAutostart::path().startsWith(env->configHome() + QStringLiteral("/autostart/")));
        QVERIFY(entry.contains(QStringLiteral("TryExec=") + program));
        QVERIFY(
            entry.contains(QStringLiteral("Exec=env \"XDG_DATA_HOME=%1\" \"XDG_CONFIG_HOME=%2\" "
                                          "\"%3\" --deliver-notifications")
                               .arg(env->dataHome(), env->configHome(), program)));
        QVERIFY(entry.contains(QStringLiteral("Name=Brevant goal notifications")));
        QCOMPARE(mode(WakeAutostart::path()), 0600);
        QVERIFY(!QFile::exists(WakeUnits::timerPath()));
        QVERIFY(!QFile::exists(WakeUnits::servicePath()));
        QCOMPARE(NotificationStateFile::read().wakeUnit, WakeAutostart::fileName());
        const QStringList logged =
            CrashReporter::recentLines().filter(QStringLiteral("wake-up timer was not set"));
        QCOMPARE(logged.size(), systemctlThere ? 1 : 0);
        if (systemctlThere)
            QVERIFY(logged.constFirst().contains(failure));
        else
            QVERIFY(systemd->commands().isEmpty());

        setPending({});
        arm(wake);
        QVERIFY(!QFile::exists(WakeAutostart::path()));

        // systemd is back: units instead of the entry.
        FakeSystemd::failWith(QString());
        systemd->setInstalled(QStringLiteral("systemctl"), true);
        setPending({3600000});
        WakeAutostart::write(program);
        arm(wake);
        QVERIFY(QFile::exists(WakeUnits::timerPath()));
        QVERIFY(!QFile::exists(WakeAutostart::path()));
    }

    // A delivery run removes the wake-up (it showed the last request) while the app adds a
    // request and sets it: whichever order their commands take, the timer for the new
    // request stays.
    void armingTogetherKeepsTheLatestRequest()
    {
        setPending({3600000});
        SystemWake run;
        SystemWake app;
        arm(run);
        arm(app);
        systemd->clear();

        setPending({});
        bool runDone = false;
        run.arm([&runDone] { runDone = true; });
        // The run's disable is under way when the app's request is written and armed.
        setPending({600000});
        bool appDone = false;
        app.arm([&appDone] { appDone = true; });
        QTRY_VERIFY_WITH_TIMEOUT(runDone && appDone, 20000);

        QVERIFY(lines(WakeUnits::timerPath())
                    .contains(QStringLiteral("OnCalendar=2026-12-13 12:10:00.000 UTC")));
        QVERIFY(QFile::exists(WakeUnits::servicePath()));
        // After the run's disable, the timer is enabled and started again.
        const QList<QStringList> calls = systemctlCalls(*systemd);
        const qsizetype disabled = calls.lastIndexOf(disabling().constFirst());
        QVERIFY(disabled >= 0);
        const QList<QStringList> after = calls.mid(disabled + 1);
        QVERIFY(after.contains(enabling().at(1)));
        QVERIFY(after.contains(enabling().at(2)));
        QCOMPARE(NotificationStateFile::read().wakeAt, std::optional<QDateTime>(noon.addSecs(600)));
    }

    // Paths as systemd reads them: `%` is a specifier, quotes and backslashes are escapes.
    void unitEscaping_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("spaces") << "/home/a b/data"
                                << "\"/home/a b/data\"";
        QTest::newRow("percent") << "/x/100%d"
                                 << "\"/x/100%%d\"";
        QTest::newRow("dollar") << "/x/$HOME"
                                << "\"/x/$HOME\"";
        QTest::newRow("quote and backslash") << "/x/\"q\"\\b"
                                             << "\"/x/\\\"q\\\"\\\\b\"";
        QTest::newRow("line break") << "/x/a\nb"
                                    << "\"/x/a\\nb\"";
        QTest::newRow("tab") << "/x/a\tb"
                             << "\"/x/a\\x09b\"";
    }

    void unitEscaping()
    {
        QFETCH(QString, value);
        QFETCH(QString, quoted);
        qputenv("XDG_DATA_HOME", value.toUtf8());
        const QString service = WakeUnits::serviceText(QStringLiteral("/usr/bin/brevant"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(env->dataHome()));
        QVERIFY2(service.split(QLatin1Char('\n'))
                     .contains(QStringLiteral("Environment=") +
                               quoted.insert(1, QStringLiteral("XDG_DATA_HOME="))),
                 qPrintable(service));
    }

    // An odd program path, read back by systemd itself when it is installed: the command it
    // finds is the program. A path systemd refuses to start a program from gets the login
    // entry instead, which any path can be written into.
    void oddProgramPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unitsTakeIt");
        QTest::newRow("spaces") << "my apps/bre vant" << true;
        QTest::newRow("percent and dollar") << "100%/$HOME/brevant" << true;
        QTest::newRow("quote") << "it's \"q\"/brevant" << false;
        QTest::newRow("backslash") << "b\\r/brevant" << false;
    }

    void oddProgramPath()
    {
        QFETCH(QString, name);
        QFETCH(bool, unitsTakeIt);
        QTemporaryDir dir;
        const QString program = dir.filePath(name);
        QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
        QFile executable(program);
        QVERIFY(executable.open(QIODevice::WriteOnly));
        executable.write("#!/bin/sh\n");
        executable.close();
        executable.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QStringList entry = WakeAutostart::text(program).split(QLatin1Char('\n'));
        QVERIFY(entry.contains(QStringLiteral("TryExec=") +
                               QString(program).replace(QLatin1Char('\\'), QStringLiteral("\\\\"))));
        const QString service = WakeUnits::serviceText(program);
        QCOMPARE(WakeUnits::write(noon, program), unitsTakeIt);
        if (!unitsTakeIt) {
            QVERIFY(service.isEmpty());
            QVERIFY(!WakeUnits::exist());
            return;
        }
        QVERIFY(service.split(QLatin1Char('\n'))
                    .contains(QStringLiteral("ConditionFileIsExecutable=") +
                              QString(program).replace(QLatin1Char('%'), QStringLiteral("%%"))));

        const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
        if (analyze.isEmpty())
            QSKIP("systemd-analyze is not installed: the unit is not read back by systemd");
        // An instance of the template, as the timer starts it.
        QTemporaryDir units;
        const QString unit = units.filePath(WakeUnits::baseName() + QStringLiteral("@1.service"));
        QFile file(unit);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(service.toUtf8());
        file.close();
        QProcess verify;
        verify.start(analyze, {QStringLiteral("verify"), QStringLiteral("--man=no"), unit});
        QVERIFY(verify.waitForFinished(30000));
        const QByteArray said = verify.readAllStandardError() + verify.readAllStandardOutput();
        QVERIFY2(verify.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
    }

    // A path that cannot stand on a line of a unit is refused rather than written wrong.
    void programOnOneLineOnly()
    {
        QVERIFY(WakeUnits::serviceText(QStringLiteral("/x/a\nb")).isEmpty());
        QVERIFY(!WakeUnits::write(noon, QStringLiteral("/x/a\nb")));
        QVERIFY(!WakeUnits::serviceText(QStringLiteral("/x/a b")).isEmpty());
    }

    // The autostart entry's Exec line quotes as the desktop entry rules say, `%` included.
    void autostartQuoting_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "/usr/bin/brevant"
                               << "\"/usr/bin/brevant\"";
        QTest::newRow("spaces") << "/a b/brevant"
                                << "\"/a b/brevant\"";
        QTest::newRow("percent") << "/100%/brevant"
                                 << "\"/100%%/brevant\"";
        QTest::newRow("dollar and backtick") << "/$x/`y`"
                                             << "\"/\\\\$x/\\\\`y\\\\`\"";
        QTest::newRow("quote") << "/a\"b"
                               << "\"/a\\\\\"b\"";
        QTest::newRow("backslash") << "/a\\b"
                                   << "\"/a\\\\\\\\b\"";
    }

    void autostartQuoting()
    {
        QFETCH(QString, argument);
        QFETCH(QString, quoted);
        QCOMPARE(WakeAutostart::quotedArgument(argument), quoted);
    }

    // The entry as desktop-file-validate reads it, when that is installed.
    void autostartEntryIsValid()
    {
        const QString validate =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validate.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QVERIFY(WakeAutostart::write(QStringLiteral("/opt/my apps/100%/it's \"$b\\/brevant")));
        QProcess check;
        check.start(validate, {WakeAutostart::path()});
        QVERIFY(check.waitForFinished(30000));
        const QByteArray said = check.readAllStandardOutput() + check.readAllStandardError();
        QVERIFY2(check.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
    }
};

QTEST_GUILESS_MAIN(TestSystemWake)
#include "tst_systemwake.moc"
