#include "AppDelegate.h"
#include "AuthenticationDialog.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "GoalNotifications.h"
#include "Localization.h"
#include "LockState.h"
#include "PrivateSessionBus.h"
#include "RecordingNotificationServer.h"
#include "RootScreen.h"
#include "SceneDelegate.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "UserNotificationCenter.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Stands in for the habit list's navigation at the window's root.
class FakeRoot : public RootScreen {
  public:
    QList<Habit*> opened;
    bool showsHabitListOnTop() const override { return true; }
    void performSegue(const QString&, Habit* sender) override { opened << sender; }
};
} // namespace

// A click on a goal notification on the desktop, in the running app: it opens the goal's
// habit as the habit's link does, the list when the habit is gone, and behind the privacy
// lock only after the unlock, never asking for the password by itself. Against a
// notification service of the test's own on a private session bus.
class TestNotificationClicks : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> bus;
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<RecordingNotificationServer> server;

  private slots:
    void initTestCase()
    {
        bus = std::make_unique<PrivateSessionBus>();
        QVERIFY2(bus->isRunning(),
                 "dbus-daemon did not start (scripts/install-deps.sh installs it)");
        bus->makeSessionBus();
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
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }

    void cleanup()
    {
        env.reset();
        server.reset();
    }

    void aClickOpensTheHabit_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("locked");
        QTest::newRow("habit there") << false << false;
        QTest::newRow("habit deleted meanwhile") << true << false;
        QTest::newRow("behind the privacy lock") << false << true;
    }

    void aClickOpensTheHabit()
    {
        QFETCH(bool, deleted);
        QFETCH(bool, locked);
        AppDelegate app;
        app.didFinishLaunching();
        FakeRoot root;
        SceneDelegate scene;
        scene.setRootScreen(&root);
        // As the app's composition does for links handed over by a second start.
        connect(&app, &AppDelegate::notificationOpened, &scene,
                [&scene](const QUrl& link) { scene.openUrlContexts({link}); });

        ObjectContext& context = CoreDataStack::shared().context();
        Habit* habit = StoreFixture::habit(context, QStringLiteral("Sugar"), 1);
        Goal* goal = StoreFixture::child<Goal>(context, habit);
        goal->setName(QStringLiteral("1 day"));
        goal->setDuration(86400);
        CoreDataStack::shared().saveContext();
        NotificationRequest request = GoalNotifications::request(*goal, 0);
        request.fireDate = Clock::now().addSecs(-1);
        UserNotificationCenter& center = UserNotificationCenter::current();
        center.add(request);
        // Behind other windows: it goes to the desktop.
        QSignalSpy finished(&center, &UserNotificationCenter::deliveryFinished);
        center.deliverDueNotifications(true, false);
        QVERIFY(finished.wait(10000));
        QTRY_COMPARE(server->calls().size(), 1);
        QTRY_COMPARE(center.clickableOnDesktop(), 1);
        const RecordingNotificationServer::Call shown = server->calls().constFirst();
        QCOMPARE(shown.actions,
                 (QStringList{"default", Localization::text("notification.action.open")}));

        if (deleted) {
            context.deleteObject(habit);
            CoreDataStack::shared().saveContext();
        }
        QObject cover;
        if (locked)
            LockState::shared().setLocked(true, &cover);
        QSignalSpy opened(&app, &AppDelegate::notificationOpened);
        server->invokeAction(shown.id, QStringLiteral("default"), QStringLiteral("token-3"));
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.constFirst().at(1).toString(), QStringLiteral("token-3"));
        QCoreApplication::processEvents();

        if (locked) {
            QVERIFY(root.opened.isEmpty());
            QVERIFY(!AuthenticationDialog::shared().isActive());
            LockState::shared().setLocked(false, &cover);
        }
        if (deleted) {
            // The list stays, as for the link of a habit that is gone.
            QCoreApplication::processEvents();
            QVERIFY(root.opened.isEmpty());
        } else {
            QTRY_COMPARE(root.opened.size(), 1);
            QCOMPARE(root.opened.constFirst(), habit);
        }
    }
};

QTEST_MAIN(TestNotificationClicks)
#include "tst_notificationclicks.moc"
