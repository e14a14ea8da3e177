/*
 * Tests launch, lifecycle and link handling through AppDelegate and SceneDelegate, each against a
 * fresh TestEnvironment that init creates and cleanup drops. Launch counters and the store file
 * are checked across a relaunch with a fixed clock. Habit links go through
 * SceneDelegate::openUrlContexts into a FakeRoot that records segues instead of navigating, so
 * each row counts the segues and the "ignored a link" lines in CrashReporter. While LockState is
 * locked, links are held back and only the last one is followed after the unlock.
 */
#include "AppDelegate.h"
#include "AuthenticationDialog.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "LockState.h"
#include "ObjectContext.h"
#include "PreferenceStore.h"
#include "RootScreen.h"
#include "SceneDelegate.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "WidgetCenter.h"

#include <QTest>

namespace {
// Stands in for the habit list's navigation at the window's root.
class FakeRoot : public RootScreen {
public:
    // This is what showsHabitListOnTop returns; false makes the scene treat some other screen as
    // being on top.
    bool listOnTop = true;
    // Each performSegue call is appended with its identifier and sender, so tests can count the
    // calls and inspect them.
    QList<QPair<QString, Habit*>> segues;
    bool showsHabitListOnTop() const override { return listOnTop; }
    void performSegue(const QString& identifier, Habit* sender) override
    {
        segues << qMakePair(identifier, sender);
    }
};
} // namespace

class TestLaunch : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    // QtTest calls this before every test function and every data row, so no store or preference
    // carries over between them.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void launchCountersAndStore()
    {
        // A fixed clock makes the stored firstLaunchDate comparable exactly.
        const QDateTime first(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC);
        Clock::setNow(first);
        AppDelegate().didFinishLaunching();
        QCOMPARE(PreferenceStore::standard().intValue(QStringLiteral("appOpenCount")), 1);
        QCOMPARE(PreferenceStore::standard().dateValue(QStringLiteral("firstLaunchDate")),
                 std::optional<QDateTime>(first));
        QVERIFY(QFileInfo::exists(env->storePath()));

        // The second launch is one day later: the open count rises to 2, while firstLaunchDate
        // still holds the first launch.
        TestEnvironment::relaunch();
        Clock::advance(86400);
        AppDelegate().didFinishLaunching();
        QCOMPARE(PreferenceStore::standard().intValue(QStringLiteral("appOpenCount")), 2);
        QCOMPARE(PreferenceStore::standard().dateValue(QStringLiteral("firstLaunchDate")),
                 std::optional<QDateTime>(first));
        // The counters live in the standard store, not in the suite shared with the widget.
        QVERIFY(!PreferenceStore::suite().contains(QStringLiteral("appOpenCount")));
    }

    void becomingActiveReloadsWidgets()
    {
        // Compared against the value read just before, since the counter is kept on a shared
        // object.
        const int before = WidgetCenter::shared().reloadRequestCount();
        AppDelegate().applicationDidBecomeActive();
        QCOMPARE(WidgetCenter::shared().reloadRequestCount(), before + 1);
    }

    void backgroundSavesPendingChanges()
    {
        Habit* habit = StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Sugar"), 1);
        const QUuid id = habit->id();
        // The habit was never saved, so a habit found after the relaunch shows that the background
        // callback saved it.
        SceneDelegate().sceneDidEnterBackground();
        QVERIFY(!CoreDataStack::shared().context().hasChanges());
        TestEnvironment::relaunch();
        QVERIFY(Habit::getHabit(id));
    }

    // opens expects exactly one segue to the seeded habit; logged expects exactly one "ignored a
    // link" line. "<id>" is replaced with each row's new habit id.
    void habitLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("listOnTop");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("logged");
        const QString id = QStringLiteral("<id>");
        QTest::newRow("valid") << "brevant://habit/" + id << true << true << false;
        QTest::newRow("valid, trailing slash")
            << "brevant://habit/" + id + "/" << true << true << false;
        QTest::newRow("valid, deeper path")
            << "brevant://habit/open/" + id << true << true << false;
        QTest::newRow("valid, upper-case scheme and host")
            << "BREVANT://HABIT/" + id << true << true << false;
        // The link is valid, but because the list is not on top, nothing opens and nothing is
        // logged.
        QTest::newRow("habit screens already open")
            << "brevant://habit/" + id << false << false << false;
        // A well-formed id with no matching habit opens nothing and is not logged as a bad link.
        QTest::newRow("unknown habit")
            << "brevant://habit/" + QUuid::createUuid().toString(QUuid::WithoutBraces) << true
            << false << false;
        // From here on, each malformed or foreign link is rejected and logged once.
        QTest::newRow("wrong host") << "brevant://goal/" + id << true << false << true;
        QTest::newRow("no host") << "brevant:habit/" + id << true << false << true;
        QTest::newRow("http") << "http://habit/" + id << true << false << true;
        QTest::newRow("file") << "file://habit/" + id << true << false << true;
        QTest::newRow("bare path") << "habit/" + id << true << false << true;
        QTest::newRow("trailing NUL") << "brevant://habit/" + id + "%00" << true << false << true;
        QTest::newRow("trailing characters")
            << "brevant://habit/" + id + "0" << true << false << true;
        QTest::newRow("braces") << "brevant://habit/%7B" + id + "%7D" << true << false << true;
        QTest::newRow("missing id") << QStringLiteral("brevant://habit/") << true << false << true;
        QTest::newRow("not a UUID")
            << QStringLiteral("brevant://habit/12345") << true << false << true;
        QTest::newRow("null UUID")
            << "brevant://habit/" + QUuid().toString(QUuid::WithoutBraces) << true << false << true;
        QTest::newRow("query") << "brevant://habit/" + id + "?id=1" << true << false << true;
        QTest::newRow("fragment") << "brevant://habit/" + id + "#/" + id << true << false << true;
        QTest::newRow("user and port") << "brevant://me@habit:1/" + id << true << false << true;
        // 5000 characters of junk check that the log line stays under 200 characters.
        QTest::newRow("long junk")
            << "brevant://habit/" + QString(5000, QLatin1Char('j')) << true << false << true;
    }

    void habitLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, listOnTop);
        QFETCH(bool, opens);
        QFETCH(bool, logged);
        Habit* habit =
            StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Sugar"), 1);
        CoreDataStack::shared().saveContext();
        // replace changes link in place before the URL is built from it.
        const QUrl url(
            link.replace(QStringLiteral("<id>"), habit->id().toString(QUuid::WithoutBraces)));

        FakeRoot root;
        root.listOnTop = listOnTop;
        SceneDelegate scene;
        scene.setRootScreen(&root);
        // Cleared so that only this row's log line is counted.
        CrashReporter::clearRecent();
        scene.openUrlContexts({url});
        if (opens) {
            QCOMPARE(root.segues.size(), 1);
            QCOMPARE(root.segues.constFirst().first, QStringLiteral("toMainTabBarController"));
            QCOMPARE(root.segues.constFirst().second, habit);
        } else {
            QVERIFY(root.segues.isEmpty());
        }
        // One line per dropped link, short whatever the link's length.
        const QStringList lines =
            CrashReporter::recentLines().filter(QStringLiteral("ignored a link"));
        // Exactly one line for a dropped link, none otherwise.
        QCOMPARE(lines.size(), logged ? 1 : 0);
        if (logged)
            QVERIFY(lines.constFirst().size() < 200);
    }

    // Behind the lock a link opens nothing and asks for nothing; after the unlock the last one
    // is followed by the usual rule.
    void aLinkWhileLockedWaitsForTheUnlock_data()
    {
        QTest::addColumn<bool>("listOnTop");
        QTest::newRow("list on top") << true;
        QTest::newRow("another screen on top") << false;
    }
    void aLinkWhileLockedWaitsForTheUnlock()
    {
        QFETCH(bool, listOnTop);
        ObjectContext& context = CoreDataStack::shared().context();
        Habit* first = StoreFixture::habit(context, QStringLiteral("Sugar"), 1);
        Habit* second = StoreFixture::habit(context, QStringLiteral("Coffee"), 2);
        CoreDataStack::shared().saveContext();
        const auto link = [](Habit* habit) {
            return QUrl(QStringLiteral("brevant://habit/") + habit->id().toString(QUuid::WithoutBraces));
        };

        FakeRoot root;
        root.listOnTop = listOnTop;
        SceneDelegate scene;
        scene.setRootScreen(&root);
        QObject cover;
        // The same cover object is passed when unlocking below.
        LockState::shared().setLocked(true, &cover);
        scene.openUrlContexts({link(first)});
        // Two links arrive while locked; after the unlock only the second is expected.
        scene.openUrlContexts({link(second)});
        // Lets any queued work run, so the checks below see what the locked links did.
        QCoreApplication::processEvents();
        QVERIFY(root.segues.isEmpty());
        QVERIFY(!AuthenticationDialog::shared().isActive());

        LockState::shared().setLocked(false, &cover);
        // Retried because the held link is followed after the unlock rather than during it; with
        // another screen on top, the normal rule opens nothing.
        QTRY_COMPARE(root.segues.size(), listOnTop ? 1 : 0);
        if (listOnTop)
            QCOMPARE(root.segues.constFirst().second, second);
        // Followed once: a later lock and unlock opens nothing more.
        LockState::shared().setLocked(true, &cover);
        // The held link was consumed by the first unlock, so a second unlock must open nothing
        // more.
        LockState::shared().setLocked(false, &cover);
        QCoreApplication::processEvents();
        QCOMPARE(root.segues.size(), listOnTop ? 1 : 0);
    }

    void deletedHabitLinkIsDropped()
    {
        Habit* habit = StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Sugar"), 1);
        const QUrl url(QStringLiteral("brevant://habit/") + habit->id().toString(QUuid::WithoutBraces));
        // Deleted and saved before the lookup, so the id in the URL no longer matches any habit.
        CoreDataStack::shared().context().deleteObject(habit);
        CoreDataStack::shared().saveContext();
        QVERIFY(!SceneDelegate::habitForUrl(url));
    }
};

QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
