/*
 * Drives the app from a seeded store to its incentives tab, then checks that the balance card's
 * captions and figures do not overlap and that no warnings were raised. The data function crosses
 * two spending types with three window widths, giving six rows. Each row builds its own
 * TestEnvironment, seeds one habit with one diary entry and saves it, launches a SceneDelegate,
 * selects the first habit in the list and switches to tab 2. Warnings are collected from
 * initTestCase onward, cleared once seeding is done and checked at the end of the row.
 */
#include "CoreDataStack.h"
#include "DiaryEntry.h"
#include "Habit.h"
#include "Localization.h"
#include "MainVC.h"
#include "NavigationController.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SceneDelegate.h"
#include "StoreFixture.h"
#include "TabBarController.h"
#include "TestEnvironment.h"
#include "WindowShell.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

// The incentives tab opened for the first time from a habit's overview in the running window,
// as a user gets there: its balance card lays out both savings figures, each under its own
// caption, in money and in time and at every window width.
class TestIncentivesVisit : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any window exists, so every row uses the registered QML modules and the
    // Material style.
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
    }

    // Each segment is paired with each width, giving row names such as "time, 390 px".
    void firstVisitLaysOutTheBalanceCard_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<int>("width");
        for (int segment : {0, 1})
            for (int width : {280, 390, 1024})
                QTest::addRow("%s, %d px", segment == 0 ? "money" : "time", width) << segment << width;
    }
    void firstVisitLaysOutTheBalanceCard()
    {
        QFETCH(int, segment);
        QFETCH(int, width);
        // Lives for the whole row, so the store and preferences below belong to this row only.
        TestEnvironment env;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        // All three flags are set before the scene is created below, so its launch reads them.
        Preferences::setOnboardingShown(true);
        Preferences::setNotificationPermissionRequested(true);
        Preferences::setDidUserDiscoverHabitOverviewScreen(true);
        ObjectContext& context = CoreDataStack::shared().context();
        Habit* habit = StoreFixture::habit(context, QStringLiteral("Smoking"), 0);
        habit->setLastUseDateOnCreation(QDateTime::currentDateTimeUtc().addDays(-12));
        habit->setDailySpentMoney(8);
        habit->setDailySpentTime(5400);
        // The row's segment (0 or 1) becomes the habit's preferred spending type.
        habit->setPreferredSpendingType(qint16(segment));
        StoreFixture::diaryEntry(context, habit, QDateTime::currentDateTimeUtc().addDays(-4), true)->setSpentMoney(14);
        CoreDataStack::shared().saveContext();
        // Drops warnings raised while seeding, so the final check only sees warnings from the
        // window.
        QuickTestSupport::clearWarnings();

        SceneDelegate scene;
        scene.willConnect();
        QQuickWindow* window = scene.window();
        QVERIFY(window);
        // The height stays at 844 in every row; only the width varies.
        window->resize(width, 844);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* navigation = qobject_cast<NavigationController*>(scene.shell()->rootViewController());
        QVERIFY(navigation);
        auto* list = qobject_cast<MainVC*>(navigation->topViewController());
        // Retried because the list fills after launch, and selectRow(0) needs at least one habit.
        QTRY_VERIFY(list && !list->habitsInOrder().empty());
        list->selectRow(0);
        TabBarController* tabs = nullptr;
        // The assignment sits inside the retry, so tabs is fetched again until the tab bar
        // controller is on top.
        QTRY_VERIFY((tabs = qobject_cast<TabBarController*>(navigation->topViewController())));
        // The overview is on screen before the tab is first chosen.
        QTest::qWait(600);
        tabs->setSelectedIndex(2);
        // The first visit builds the tab lazily, so this waits until the figure's item can be
        // found by name.
        QTRY_VERIFY(QuickTestSupport::findItem(window->contentItem(), QStringLiteral("savingsFromBegining")));
        QTest::qWait(300);

        // Each savings figure under its own caption, none drawn over another.
        const QString problem = QuickTestSupport::captionedLayoutProblem(
            window->contentItem(), {QStringLiteral("savingsFromResetCaption"), QStringLiteral("savingsFromReset"),
                     QStringLiteral("savingsFromBeginingCaption"), QStringLiteral("savingsFromBegining")});
        // An empty string means the layout check found no problem; otherwise the message names the
        // fault.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }
};

QTEST_MAIN(TestIncentivesVisit)
#include "tst_incentivesvisit.moc"
