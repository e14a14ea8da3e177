#include "Clock.h"
#include "CrashReporter.h"
#include "FakeSystemd.h"
#include "Localization.h"
#include "NotificationStateFile.h"
#include "PrivateSessionBus.h"
#include "RecordingNotificationServer.h"
#include "TestEnvironment.h"
#include "UserNotificationCenter.h"
#include "WakeAutostart.h"
#include "WakeUnits.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
UserNotificationCenter& center()
{
    return UserNotificationCenter::current();
}

NotificationRequest request(const QString& identifier, qint64 firesInMsecs)
{
    NotificationRequest request;
    request.identifier = identifier;
    request.title = identifier + QStringLiteral(" reached!");
    request.body = QStringLiteral("Keep going.");
    request.categoryIdentifier = QStringLiteral("Goals");
    request.fireDate = Clock::now().addMSecs(firesInMsecs);
    return request;
}

QStringList identifiers(const QList<NotificationRequest>& requests)
{
    QStringList identifiers;
    for (const NotificationRequest& request : requests)
        identifiers << request.identifier;
    identifiers.sort();
    return identifiers;
}

// Runs one delivery to its end; the number shown, -1 when it never ended.
int deliver(bool appRunning, bool foreground)
{
    QSignalSpy finished(&center(), &UserNotificationCenter::deliveryFinished);
    center().deliverDueNotifications(appRunning, foreground);
    return finished.wait(10000) ? finished.constFirst().constFirst().toInt() : -1;
}

void waitUntilIdle()
{
    bool idle = false;
    center().whenIdle([&idle] { idle = true; });
    QTRY_VERIFY_WITH_TIMEOUT(idle, 20000);
}
} // namespace

// The running app's notification center against a notification service of the test's own on
// a private session bus: whether in front, behind, with a slow service or none, each request
// is shown exactly once, and the window's thread never waits for the file.
class TestNotificationDelivery : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> bus;
    std::unique_ptr<FakeSystemd> systemd;
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<RecordingNotificationServer> server;

private slots:
    void initTestCase()
    {
        bus = std::make_unique<PrivateSessionBus>();
        QVERIFY2(bus->isRunning(),
                 "dbus-daemon did not start (scripts/install-deps.sh installs it)");
        bus->makeSessionBus();
        systemd = std::make_unique<FakeSystemd>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
    }

    void cleanupTestCase()
    {
        UserNotificationCenter::shutdown();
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
    }

    void cleanup()
    {
        env.reset();
        server.reset();
    }

    // Two requests due at the same moment and one later: the due ones are shown once each,
    // in the app or on the desktop, however late the desktop answers; a restart shows nothing
    // again.
    void dueRequestsAreShownOnce_data()
    {
        QTest::addColumn<bool>("appRunning");
        QTest::addColumn<bool>("foreground");
        QTest::addColumn<int>("replyDelay");
        QTest::newRow("in front") << true << true << 0;
        QTest::newRow("behind") << true << false << 0;
        QTest::newRow("behind, slow desktop") << true << false << 4000;
        QTest::newRow("behind, desktop never answers") << true << false << -1;
        QTest::newRow("closed") << false << false << 0;
        QTest::newRow("closed, slow desktop") << false << false << 4000;
    }

    void dueRequestsAreShownOnce()
    {
        QFETCH(bool, appRunning);
        QFETCH(bool, foreground);
        QFETCH(int, replyDelay);
        server->setReplyDelay(replyDelay);
        center().add(request(QStringLiteral("first"), -1000));
        center().add(request(QStringLiteral("second"), -1000));
        center().add(request(QStringLiteral("later"), 3600000));
        QSignalSpy banners(&center(), &UserNotificationCenter::willPresentNotification);
        QSignalSpy delivered(&center(), &UserNotificationCenter::delivered);

        QCOMPARE(deliver(appRunning, foreground), 2);
        const bool inApp = appRunning && foreground;
        QCOMPARE(banners.size(), inApp ? 2 : 0);
        QCOMPARE(delivered.size(), 2);
        QTRY_COMPARE(server->calls().size(), inApp ? 0 : 2);
        QCOMPARE(identifiers(center().pendingNotificationRequests()), QStringList{"later"});
        if (!inApp) {
            QCOMPARE(server->summaries(), (QStringList{"first reached!", "second reached!"}));
            const RecordingNotificationServer::Call call = server->calls().constFirst();
            QCOMPARE(call.appName, QStringLiteral("Brevant"));
            QCOMPARE(call.body, QStringLiteral("Keep going."));
            QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                     QStringLiteral("brevant"));
        }

        UserNotificationCenter::resetForTesting();
        QCOMPARE(deliver(appRunning, foreground), 0);
        server->settle();
        QCOMPARE(server->calls().size(), inApp ? 0 : 2);
    }

    // A running app behind other windows with no notification service to show on keeps the
    // request until its window comes to the front, then shows it there, once.
    void withoutServiceWaitsForWindow_data()
    {
        QTest::addColumn<bool>("dueAtStart");
        QTest::newRow("due at start") << true;
        QTest::newRow("comes due while running") << false;
    }

    void withoutServiceWaitsForWindow()
    {
        QFETCH(bool, dueAtStart);
        server->withdraw();
        QSignalSpy banners(&center(), &UserNotificationCenter::willPresentNotification);
        QSignalSpy finished(&center(), &UserNotificationCenter::deliveryFinished);
        center().add(request(QStringLiteral("goal"), dueAtStart ? -1000 : 200));
        center().setApplicationActive(false);
        center().start();
        QTRY_COMPARE(finished.size(), dueAtStart ? 1 : 2);
        QCOMPARE(finished.constLast().constFirst().toInt(), 0);
        QCOMPARE(identifiers(center().pendingNotificationRequests()), QStringList{"goal"});
        QCOMPARE(banners.size(), 0);

        // Back in front: shown in the app; the service that turns up later has nothing to show.
        center().setApplicationActive(true);
        QTRY_COMPARE(banners.size(), 1);
        QVERIFY(center().pendingNotificationRequests().isEmpty());
        QVERIFY(server->publish());
        QCOMPARE(deliver(true, false), 0);
        server->settle();
        QVERIFY(server->calls().isEmpty());
        QCOMPARE(banners.size(), 1);
    }

    // A request that comes due while the app runs is shown on time: in the app when in front,
    // on the desktop when behind.
    void comesDueWhileRunning_data()
    {
        QTest::addColumn<bool>("inFront");
        QTest::newRow("in front") << true;
        QTest::newRow("behind") << false;
    }

    void comesDueWhileRunning()
    {
        QFETCH(bool, inFront);
        QSignalSpy banners(&center(), &UserNotificationCenter::willPresentNotification);
        const NotificationRequest soon = request(QStringLiteral("soon"), 300);
        center().add(soon);
        center().setApplicationActive(inFront);
        center().start();
        if (inFront) {
            QTRY_COMPARE(banners.size(), 1);
        } else {
            QTRY_COMPARE(server->calls().size(), 1);
            QVERIFY(server->calls().constFirst().receivedAt >= soon.fireDate);
        }
        QVERIFY(center().pendingNotificationRequests().isEmpty());
        server->settle();
        QCOMPARE(server->calls().size(), inFront ? 0 : 1);
        QCOMPARE(banners.size(), inFront ? 1 : 0);
    }

    // Scheduling, reading the permission and delivering all return at once while another
    // process holds the file's lock; the changes are written once it lets go.
    void windowThreadNeverWaitsForTheFile()
    {
        center().sync();
        const int lock = ::open(QFile::encodeName(NotificationStateFile::lockPath()).constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(lock >= 0);
        QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);
        center().setAuthorizationStatus(UserNotificationCenter::AuthorizationStatus::authorized);
        for (int i = 0; i < 20; ++i)
            center().add(request(QStringLiteral("goal-%1").arg(i), 3600000 + i));
        center().removePendingNotificationRequests({QStringLiteral("goal-0")});
        std::optional<UserNotificationCenter::AuthorizationStatus> answered;
        center().getNotificationSettings([&](auto status) { answered = status; });
        center().deliverDueNotifications(true, false);
        QTRY_VERIFY(answered.has_value());
        QCOMPARE(*answered, UserNotificationCenter::AuthorizationStatus::authorized);
        ::close(lock);
        QCOMPARE(center().pendingNotificationRequests().size(), 19);
        UserNotificationCenter::resetForTesting();
        QCOMPARE(center().authorizationStatus(),
                 UserNotificationCenter::AuthorizationStatus::authorized);
    }

    // The wake-up for the closed app is a persistent timer at the calendar time of the
    // earliest pending request, so a reminder due while the machine slept comes right after.
    void systemWakeAtCalendarTime()
    {
        const QDateTime now(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC);
        Clock::setNow(now);
        center().setSystemWakeEnabled(true);
        center().add(request(QStringLiteral("later"), 7200000));
        center().add(request(QStringLiteral("sooner"), 3600123));
        waitUntilIdle();
        QCOMPARE(timerLine(QStringLiteral("OnCalendar")),
                 QStringLiteral("2026-12-13 13:00:00.123 UTC"));
        QCOMPARE(timerLine(QStringLiteral("Persistent")), QStringLiteral("true"));
        QCOMPARE(systemd->commands().constLast().arguments,
                 (QStringList{"--user", "restart", WakeUnits::timerName()}));
        QCOMPARE(NotificationStateFile::read().wakeUnit, WakeUnits::timerName());

        // An earlier request moves the timer.
        systemd->clear();
        center().add(request(QStringLiteral("soonest"), 60000));
        waitUntilIdle();
        QCOMPARE(systemd->commands().size(), 3);
        QCOMPARE(timerLine(QStringLiteral("OnCalendar")),
                 QStringLiteral("2026-12-13 12:01:00.000 UTC"));

        // A change that leaves the earliest time alone sets nothing.
        systemd->clear();
        center().removePendingNotificationRequests({QStringLiteral("later")});
        waitUntilIdle();
        QVERIFY(systemd->commands().isEmpty());

        // Nothing pending: the timer is stopped and its units go.
        center().removePendingNotificationRequests(
            {QStringLiteral("sooner"), QStringLiteral("soonest")});
        waitUntilIdle();
        QCOMPARE(systemd->commands().size(), 2);
        QCOMPARE(systemd->commands().constFirst().arguments,
                 (QStringList{"--user", "disable", "--now", WakeUnits::timerName()}));
        QVERIFY(!QFile::exists(WakeUnits::timerPath()));
        QVERIFY(NotificationStateFile::read().wakeUnit.isEmpty());
    }

    // Without a systemd user manager every attempt fails the same way: the log says so in
    // one line, the delivery runs at login instead, and the request stays pending.
    void failingSystemctlIsOneLogLine()
    {
        FakeSystemd::failWith(QStringLiteral("Failed to connect to bus: No medium found\n"
                                             "(second line of the message)"));
        center().setSystemWakeEnabled(true);
        for (int i = 1; i <= 3; ++i) {
            center().add(request(QStringLiteral("goal-%1").arg(i), 3600000 - i * 1000));
            waitUntilIdle();
        }
        QCOMPARE(systemd->commands().size(), 3);
        const QStringList lines =
            CrashReporter::recentLines().filter(QStringLiteral("wake-up timer was not set"));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.constFirst().contains(QStringLiteral(
            "systemctl daemon-reload failed (exit code 1): Failed to connect to bus: "
            "No medium found (second line of the message)")));
        QCOMPARE(NotificationStateFile::read().wakeUnit, WakeAutostart::fileName());
        QVERIFY(QFile::exists(WakeAutostart::path()));
        QCOMPARE(center().pendingNotificationRequests().size(), 3);
    }

    // On the desktop a notification names the app's desktop entry and icon, replaces
    // nothing, and offers its link as the default action.
    void notificationsNameTheAppAndOfferTheirLink_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("with a link")
            << QStringLiteral("brevant://habit/1b4e28ba-2fa1-11d2-883f-0016d3cca427");
        QTest::newRow("without") << QString();
    }

    void notificationsNameTheAppAndOfferTheirLink()
    {
        QFETCH(QString, link);
        Localization::configure(QLocale(QStringLiteral("de_DE")));
        NotificationRequest goal = request(QStringLiteral("goal"), -1000);
        goal.link = link;
        center().add(goal);
        QCOMPARE(deliver(true, false), 1);
        server->settle();
        QCOMPARE(server->calls().size(), 1);
        const RecordingNotificationServer::Call call = server->calls().constFirst();
        QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("brevant"));
        QCOMPARE(call.appIcon, QStringLiteral("brevant"));
        QCOMPARE(call.replacesId, 0u);
        QCOMPARE(call.actions,
                 link.isEmpty() ? QStringList() : (QStringList{"default", "Gewohnheit öffnen"}));
        QTRY_COMPARE(center().clickableOnDesktop(), link.isEmpty() ? 0 : 1);
        Localization::configure(QLocale(QStringLiteral("en_US")));
    }

    // A click on one of ours hands its link on with the desktop's activation token; clicks
    // on another app's notification, other actions and closed ones do nothing.
    void clicksOpenTheLinkOfOursOnly()
    {
        const QString link = QStringLiteral("brevant://habit/1b4e28ba-2fa1-11d2-883f-0016d3cca427");
        NotificationRequest first = request(QStringLiteral("first"), -2000);
        first.link = link;
        NotificationRequest second = request(QStringLiteral("second"), -1000);
        second.link = link + QStringLiteral("0");
        center().add(first);
        center().add(second);
        QSignalSpy activated(&center(), &UserNotificationCenter::notificationActivated);
        QCOMPARE(deliver(true, false), 2);
        QTRY_COMPARE(center().clickableOnDesktop(), 2);
        QTRY_COMPARE(server->calls().size(), 2);
        const uint ours = server->calls().constFirst().id;
        const uint closed = server->calls().constLast().id;

        server->close(closed);
        QTRY_COMPARE(center().clickableOnDesktop(), 1);
        server->invokeAction(closed, QStringLiteral("default"));
        server->invokeAction(closed + 100, QStringLiteral("default"),
                             QStringLiteral("other app's"));
        server->invokeAction(ours, QStringLiteral("snooze"));
        server->invokeAction(ours, QStringLiteral("default"), QStringLiteral("token-1"));
        QTRY_COMPARE(activated.size(), 1);
        QCOMPARE(activated.constFirst().at(0).toUrl(), QUrl(link));
        QCOMPARE(activated.constFirst().at(1).toString(), QStringLiteral("token-1"));
        // Clicked is done with: nothing of ours is left to click.
        QTRY_COMPARE(center().clickableOnDesktop(), 0);
    }

  private:
    static QString timerLine(const QString& key)
    {
        QFile file(WakeUnits::timerPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith(key.toUtf8() + '='))
                return QString::fromUtf8(line.mid(key.size() + 1));
        return {};
    }
};

QTEST_GUILESS_MAIN(TestNotificationDelivery)
#include "tst_notificationdelivery.moc"
