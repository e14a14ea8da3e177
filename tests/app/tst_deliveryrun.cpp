#include "Clock.h"
#include "CrashReporter.h"
#include "FakeSystemd.h"
#include "NotificationStateFile.h"
#include "PrivateSessionBus.h"
#include "RecordingNotificationServer.h"
#include "SingleInstance.h"
#include "TestEnvironment.h"
#include "UserNotificationCenter.h"
#include "WakeAutostart.h"
#include "WakeUnits.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <optional>

namespace {
NotificationRequest request(const QString& identifier, qint64 firesInMsecs)
{
    NotificationRequest request;
    request.identifier = identifier;
    request.title = identifier + QStringLiteral(" reached!");
    request.body = QStringLiteral("Keep going.");
    request.fireDate = Clock::now().addMSecs(firesInMsecs);
    return request;
}

QStringList pendingIdentifiers()
{
    QStringList identifiers;
    for (const NotificationRequest& request : NotificationStateFile::read().pending)
        identifiers << request.identifier;
    identifiers.sort();
    return identifiers;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The app's delivery run (`brevant --deliver-notifications`), as the systemd timer starts it
// while the app is closed, against the test's own session bus and notification service: what
// is due is shown once, whether the service is quick, slow or missing, the bus is gone or the
// run is killed while it shows.
class TestDeliveryRun : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> bus;
    std::unique_ptr<FakeSystemd> systemd;
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<RecordingNotificationServer> server;

    void addLinked(const QString& link)
    {
        NotificationRequest linked = request(QStringLiteral("linked"), -500);
        linked.link = link;
        UserNotificationCenter::current().add(linked);
        UserNotificationCenter::shutdown();
    }

    // Starts the delivery run as the wake-up starts it.
    static bool startDelivery(QProcess& run, const QString& busAddress,
                              const QProcessEnvironment& extra = {})
    {
        PrivateSessionBus::dieWithParent(run);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        environment.insert(extra);
        run.setProcessEnvironment(environment);
        run.setProgram(QStringLiteral(BREVANT_EXECUTABLE));
        run.setArguments({QStringLiteral("--deliver-notifications")});
        run.start();
        return run.waitForStarted(10000);
    }

    // Waits for the run to end by itself; its error output, none when it did not end.
    static std::optional<QByteArray> waitForEnd(QProcess& run)
    {
        // The server answers in this thread, so the run is waited for with the loop running.
        const QDeadlineTimer deadline(40000);
        while (run.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(10);
        if (run.state() != QProcess::NotRunning) {
            run.kill();
            run.waitForFinished();
            return std::nullopt;
        }
        return run.readAllStandardError();
    }

    // Runs the delivery to its end (or until killed); its error output, none when it did not
    // start or end.
    std::optional<QByteArray> runDelivery(const QString& busAddress, bool killWhenShowing = false)
    {
        QProcess run;
        QMetaObject::Connection kill;
        if (killWhenShowing)
            kill = connect(server.get(), &RecordingNotificationServer::notified, &run,
                           [&run] { ::kill(pid_t(run.processId()), SIGKILL); });
        if (!startDelivery(run, busAddress))
            return std::nullopt;
        const std::optional<QByteArray> errors = waitForEnd(run);
        disconnect(kill);
        return errors;
    }

private slots:
    void initTestCase()
    {
        bus = std::make_unique<PrivateSessionBus>();
        QVERIFY2(bus->isRunning(),
                 "dbus-daemon did not start (scripts/install-deps.sh installs it)");
        systemd = std::make_unique<FakeSystemd>();
    }

    void cleanupTestCase()
    {
        server.reset();
        bus.reset();
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        server = std::make_unique<RecordingNotificationServer>(bus->address());
        QVERIFY(server->publish());
        systemd->clear();
        FakeSystemd::failWith(QString());
        UserNotificationCenter& center = UserNotificationCenter::current();
        center.add(request(QStringLiteral("first"), -2000));
        center.add(request(QStringLiteral("second"), -1000));
        center.add(request(QStringLiteral("later"), 3600000));
        UserNotificationCenter::shutdown();
    }

    void cleanup()
    {
        server.reset();
        env.reset();
    }

    // Shown once each, however late the service answers, and the next run shows nothing.
    void dueRequestsAreShownOnce_data()
    {
        QTest::addColumn<int>("replyDelay");
        QTest::newRow("answers at once") << 0;
        QTest::newRow("answers after 4 s") << 4000;
        QTest::newRow("never answers") << -1;
    }

    void dueRequestsAreShownOnce()
    {
        QFETCH(int, replyDelay);
        server->setReplyDelay(replyDelay);
        QVERIFY(runDelivery(bus->address()));
        server->settle();
        QCOMPARE(server->summaries(), (QStringList{"first reached!", "second reached!"}));
        QCOMPARE(server->calls().constFirst().body, QStringLiteral("Keep going."));
        QCOMPARE(pendingIdentifiers(), QStringList{"later"});

        server->setReplyDelay(0);
        QVERIFY(runDelivery(bus->address()));
        server->settle();
        QCOMPARE(server->calls().size(), 2);
    }

    // Nowhere to show them: they stay pending, for the app's next start.
    void nothingToShowOnKeepsThem_data()
    {
        QTest::addColumn<bool>("busThere");
        QTest::newRow("no notification service") << true;
        QTest::newRow("no session bus") << false;
    }

    void nothingToShowOnKeepsThem()
    {
        QFETCH(bool, busThere);
        server->withdraw();
        QVERIFY(runDelivery(busThere ? bus->address() : bus->deadAddress()));
        QCOMPARE(pendingIdentifiers(), (QStringList{"first", "later", "second"}));
        QVERIFY(server->calls().isEmpty());
    }

    // Killed while its calls are on their way, the next run does not show them again: they
    // left the pending list before they were sent.
    void killedWhileShowingShowsNothingTwice()
    {
        server->setReplyDelay(-1);
        QVERIFY(runDelivery(bus->address(), true));
        server->settle();
        QVERIFY(!server->calls().isEmpty());
        const int shown = int(server->calls().size());

        server->setReplyDelay(0);
        QVERIFY(runDelivery(bus->address()));
        server->settle();
        // A call the kill cut off before it left is lost, never shown twice.
        const QStringList summaries = server->summaries();
        QCOMPARE(summaries.size(), shown);
        QCOMPARE(summaries.count(QStringLiteral("first reached!")), 1);
        QVERIFY(summaries.count(QStringLiteral("second reached!")) <= 1);
        QCOMPARE(pendingIdentifiers(), QStringList{"later"});
    }

    // The run sets the next wake-up; when systemd cannot, that is one line in the log and
    // nothing on the run's own output.
    void setsNextWakeUp_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("systemctl works") << QString();
        QTest::newRow("no systemd user instance")
            << QStringLiteral("Failed to connect to bus: No medium found");
    }

    void setsNextWakeUp()
    {
        QFETCH(QString, failure);
        FakeSystemd::failWith(failure);
        const std::optional<QByteArray> errors = runDelivery(bus->address());
        QVERIFY(errors);
        const NotificationRequest later = NotificationStateFile::read().pending.constFirst();
        if (failure.isEmpty())
            QVERIFY(
                readFile(WakeUnits::timerPath())
                    .split('\n')
                    .contains("OnCalendar=" + WakeUnits::calendarTime(later.fireDate).toUtf8()));
        else
            QVERIFY(readFile(WakeAutostart::path()).contains("--deliver-notifications"));
        const QList<QByteArray> logged = readFile(CrashReporter::logFilePath()).split('\n');
        const auto failures =
            std::count_if(logged.cbegin(), logged.cend(), [](const QByteArray& line) {
                return line.contains("wake-up timer was not set");
            });
        QCOMPARE(int(failures), failure.isEmpty() ? 0 : 1);
        if (!failure.isEmpty())
            QVERIFY(readFile(CrashReporter::logFilePath()).contains(failure.toUtf8()));
        // Only the log's own line may mention it, never systemctl's output as it was.
        QVERIFY2(failure.isEmpty() || !errors->split('\n').contains(failure.toUtf8()),
                 errors->constData());
        QCOMPARE(NotificationStateFile::read().wakeUnit,
                 failure.isEmpty() ? WakeUnits::timerName() : WakeAutostart::fileName());
    }

    // A click on what the run showed reaches the app, as a habit link does: handed to the
    // running app, or, the app closed, the app is started with it in a systemd unit of its
    // own (so it outlives the run's), with the desktop's activation token. Then the run ends.
    void aClickOpensTheHabit_data()
    {
        QTest::addColumn<bool>("appRunning");
        QTest::newRow("app running") << true;
        QTest::newRow("app closed") << false;
    }

    void aClickOpensTheHabit()
    {
        QFETCH(bool, appRunning);
        const QString link = QStringLiteral("brevant://habit/1b4e28ba-2fa1-11d2-883f-0016d3cca427");
        addLinked(link);
        SingleInstance app;
        QSignalSpy opened(&app, &SingleInstance::urlReceived);
        // The app starts once the run is past its check for one: the run hands over to it.
        if (appRunning)
            connect(server.get(), &RecordingNotificationServer::notified, &app,
                    [&app] { app.listen(); });
        QProcess run;
        QProcessEnvironment underSystemd;
        underSystemd.insert(QStringLiteral("INVOCATION_ID"), QStringLiteral("0123456789abcdef"));
        QVERIFY(startDelivery(run, bus->address(), underSystemd));
        QTRY_COMPARE_WITH_TIMEOUT(server->calls().size(), 3, 20000);
        const RecordingNotificationServer::Call shown = server->calls().constLast();
        QCOMPARE(shown.summary, QStringLiteral("linked reached!"));
        QCOMPARE(shown.actions.value(0), QStringLiteral("default"));
        // Past the delivery and the wake-up, it is still there for the click.
        QTRY_VERIFY_WITH_TIMEOUT(
            !systemd->commands().isEmpty() &&
                systemd->commands().constLast().arguments.contains(QStringLiteral("restart")),
            20000);
        QCOMPARE(run.state(), QProcess::Running);
        systemd->clear();
        server->invokeAction(shown.id, QStringLiteral("default"), QStringLiteral("token-7"));
        QVERIFY(waitForEnd(run));
        if (appRunning) {
            QTRY_COMPARE(opened.size(), 1);
            QCOMPARE(opened.constFirst().constFirst().toUrl(), QUrl(link));
            QVERIFY(systemd->commands().isEmpty());
        } else {
            QCOMPARE(systemd->commands().size(), 1);
            const FakeSystemd::Command started = systemd->commands().constFirst();
            QCOMPARE(started.program, QStringLiteral("systemd-run"));
            QVERIFY(started.arguments.contains(QStringLiteral("--user")));
            QVERIFY(started.arguments.contains(
                QStringLiteral("--setenv=XDG_ACTIVATION_TOKEN=token-7")));
            QVERIFY(started.arguments.contains(QStringLiteral("--setenv=XDG_DATA_HOME=") +
                                               env->dataHome()));
            const qsizetype command = started.arguments.indexOf(QStringLiteral("--"));
            QVERIFY(command > 0);
            QCOMPARE(started.arguments.mid(command + 1),
                     (QStringList{QFileInfo(QStringLiteral(BREVANT_EXECUTABLE)).canonicalFilePath(),
                                  link}));
            QVERIFY(opened.isEmpty());
        }
    }

    // Closed on the desktop, what it showed can no longer be clicked: the run ends.
    void endsWhenWhatItShowedIsClosed()
    {
        addLinked(QStringLiteral("brevant://habit/1b4e28ba-2fa1-11d2-883f-0016d3cca427"));
        QProcess run;
        QVERIFY(startDelivery(run, bus->address()));
        QTRY_COMPARE_WITH_TIMEOUT(server->calls().size(), 3, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!systemd->commands().isEmpty(), 20000);
        QCOMPARE(run.state(), QProcess::Running);
        server->close(server->calls().constLast().id);
        QVERIFY(waitForEnd(run));
        server->settle();
        QCOMPARE(server->calls().size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestDeliveryRun)
#include "tst_deliveryrun.moc"
