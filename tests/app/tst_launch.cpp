#include "AppDelegate.h"
#include "Clock.h"
#include "CoreDataStack.h"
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
    bool listOnTop = true;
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
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void launchCountersAndStore()
    {
        const QDateTime first(QDate(2026, 6, 1), QTime(9, 0), Qt::UTC);
        Clock::setNow(first);
        AppDelegate().didFinishLaunching();
        QCOMPARE(PreferenceStore::standard().intValue(QStringLiteral("appOpenCount")), 1);
        QCOMPARE(PreferenceStore::standard().dateValue(QStringLiteral("firstLaunchDate")),
                 std::optional<QDateTime>(first));
        QVERIFY(QFileInfo::exists(env->storePath()));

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
        const int before = WidgetCenter::shared().reloadRequestCount();
        AppDelegate().applicationDidBecomeActive();
        QCOMPARE(WidgetCenter::shared().reloadRequestCount(), before + 1);
    }

    void backgroundSavesPendingChanges()
    {
        Habit* habit = StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Sugar"), 1);
        const QUuid id = habit->id();
        SceneDelegate().sceneDidEnterBackground();
        QVERIFY(!CoreDataStack::shared().context().hasChanges());
        TestEnvironment::relaunch();
        QVERIFY(Habit::getHabit(id));
    }

    void habitLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("listOnTop");
        QTest::addColumn<bool>("opens");
        const QString id = QStringLiteral("%1");
        QTest::newRow("valid") << "brevant://habit/" + id << true << true;
        QTest::newRow("valid, trailing slash") << "brevant://habit/" + id + "/" << true << true;
        QTest::newRow("valid, deeper path") << "brevant://habit/open/" + id << true << true;
        QTest::newRow("habit screens already open") << "brevant://habit/" + id << false << false;
        QTest::newRow("wrong host") << "brevant://goal/" + id << true << false;
        QTest::newRow("no host") << "brevant:habit/" + id << true << false;
        QTest::newRow("not a UUID") << QStringLiteral("brevant://habit/12345") << true << false;
        QTest::newRow("unknown habit") << "brevant://habit/" + QUuid::createUuid().toString(QUuid::WithoutBraces)
                                       << true << false;
    }

    void habitLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, listOnTop);
        QFETCH(bool, opens);
        Habit* habit = StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Sugar"), 1);
        CoreDataStack::shared().saveContext();
        const QUrl url(link.arg(habit->id().toString(QUuid::WithoutBraces)));

        FakeRoot root;
        root.listOnTop = listOnTop;
        SceneDelegate scene;
        scene.setRootScreen(&root);
        scene.openUrlContexts({url});
        if (opens) {
            QCOMPARE(root.segues.size(), 1);
            QCOMPARE(root.segues.constFirst().first, QStringLiteral("toMainTabBarController"));
            QCOMPARE(root.segues.constFirst().second, habit);
        } else {
            QVERIFY(root.segues.isEmpty());
        }
    }

    void deletedHabitLinkIsDropped()
    {
        Habit* habit = StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Sugar"), 1);
        const QUrl url(QStringLiteral("brevant://habit/") + habit->id().toString(QUuid::WithoutBraces));
        CoreDataStack::shared().context().deleteObject(habit);
        CoreDataStack::shared().saveContext();
        QVERIFY(!SceneDelegate::habitForUrl(url));
    }
};

QTEST_MAIN(TestLaunch)
#include "tst_launch.moc"
