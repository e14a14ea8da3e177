/*
 * Checks when the rate card is offered and what its answers do. The clock is pinned to noon UTC
 * and the store-review counter is reset before each test. The table test sets the stored launch
 * count, the first-launch date and an optional "later" date, then compares
 * RateManager::shouldShowRater with the expected answer. The other tests cover where the rate link
 * goes, the answers that stop the card for good, clearing a stored date, and a store file that
 * cannot be read.
 */
#include "Clock.h"
#include "CoreDataStack.h"
#include "Preferences.h"
#include "RateManager.h"
#include "ShareManager.h"
#include "StoreFixture.h"
#include "StoreReview.h"
#include "TestEnvironment.h"
#include "UrlOpener.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestRate : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // UTC, so the whole-day offsets used below never cross a daylight-saving change.
    const QDateTime now{QDate(2026, 12, 13), QTime(12, 0), Qt::UTC};

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Clock::setNow(now);
        StoreReview::resetForTesting();
    }
    void cleanup() { env.reset(); }

    void whenTheCardShows_data()
    {
        QTest::addColumn<bool>("habit");
        QTest::addColumn<int>("launches");
        QTest::addColumn<int>("firstLaunchDaysAgo");
        QTest::addColumn<int>("laterDaysAgo"); // -1: never chose later
        QTest::addColumn<bool>("shown");
        // Read together, the rows say this: with a habit, the card shows from the fifth launch, or
        // once more than three days have passed since the first launch (three days is not enough,
        // four is). Without a habit it never shows. After "later" it stays hidden at six days and
        // shows again at eight, even on a first launch.
        QTest::newRow("fresh install") << true << 1 << 0 << -1 << false;
        QTest::newRow("fifth launch") << true << 5 << 0 << -1 << true;
        QTest::newRow("fourth day") << true << 2 << 4 << -1 << true;
        QTest::newRow("exactly three days") << true << 2 << 3 << -1 << false;
        QTest::newRow("no habits") << false << 9 << 30 << -1 << false;
        QTest::newRow("later, six days ago") << true << 9 << 30 << 6 << false;
        QTest::newRow("later, eight days ago") << true << 1 << 0 << 8 << true;
    }

    void whenTheCardShows()
    {
        QFETCH(bool, habit);
        QFETCH(int, launches);
        QFETCH(int, firstLaunchDaysAgo);
        QFETCH(int, laterDaysAgo);
        QFETCH(bool, shown);
        if (habit)
            StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Sugar"), 1);
        Preferences::setAppOpenCount(launches);
        RateManager::setFirstLaunchDate(now.addDays(-firstLaunchDaysAgo));
        if (laterDaysAgo >= 0) {
            Preferences::setHasUserChoseLater(true);
            RateManager::setRaterLaterDate(now.addDays(-laterDaysAgo));
        }
        QCOMPARE(RateManager::shouldShowRater(), shown);
    }

    // "Rate" opens the app's page in the software centre; a desktop without one gets the
    // store page in the browser.
    void rateOpensTheAppsPage_data()
    {
        QTest::addColumn<bool>("softwareCentre");
        QTest::newRow("software centre") << true;
        QTest::newRow("no software centre") << false;
    }
    void rateOpensTheAppsPage()
    {
        QFETCH(bool, softwareCentre);
        QList<QUrl> opened;
        // The handler records each address it is given. It reports failure only for the appstream
        // scheme when no software centre is simulated, and that failure is what makes rate go on
        // to the store page.
        UrlOpener::setHandlerForTesting([&](const QUrl& url) {
            opened << url;
            return url.scheme() != QLatin1String("appstream") || softwareCentre;
        });
        RateManager::rate();
        // Cleared before returning, because the handler captures locals by reference and must not
        // be called after they are gone.
        UrlOpener::setHandlerForTesting({});
        QList<QUrl> expected{QUrl(QStringLiteral("appstream://app.brevant.Brevant"))};
        if (!softwareCentre)
            expected << *ShareManager::storePageUrl();
        QCOMPARE(opened, expected);
    }

    void answersThatEndIt()
    {
        StoreFixture::habit(CoreDataStack::shared().context(), QStringLiteral("Sugar"), 1);
        // Ten launches with a habit are enough for the card, so each change that follows decides
        // the result on its own.
        Preferences::setAppOpenCount(10);
        QVERIFY(RateManager::shouldShowRater());
        Preferences::setHasUserDismissedForever(true);
        QVERIFY(!RateManager::shouldShowRater());
        // Cleared again, so the last check shows that rating alone ends the card.
        Preferences::setHasUserDismissedForever(false);
        UrlOpener::setHandlerForTesting([](const QUrl&) { return true; });
        RateManager::rate();
        UrlOpener::setHandlerForTesting({});
        QVERIFY(Preferences::hasUserRatedApp());
        // Rating also makes exactly one in-app review request.
        QCOMPARE(StoreReview::requestCount(), 1);
        QVERIFY(!RateManager::shouldShowRater());
    }

    void datesCanBeRemoved()
    {
        RateManager::setRaterLaterDate(now);
        QCOMPARE(RateManager::raterLaterDate(), std::optional<QDateTime>(now));
        // nullopt removes the stored date, and the getter then gives an empty optional.
        RateManager::setRaterLaterDate(std::nullopt);
        QVERIFY(!RateManager::raterLaterDate());
    }

    void unreadableStoreShowsNoCard()
    {
        // The folder is created first so the file can be written where the store lives. 4096 bytes
        // of 'x' cannot be read as a store, yet even with ten launches the card simply stays
        // hidden.
        QDir().mkpath(env->containerPath());
        QFile store(env->storePath());
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write(QByteArray(4096, 'x'));
        store.close();
        Preferences::setAppOpenCount(10);
        QVERIFY(!RateManager::shouldShowRater());
    }
};

QTEST_GUILESS_MAIN(TestRate)
#include "tst_rate.moc"
