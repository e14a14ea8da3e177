/*
 * Tests the first-launch introduction screen with Qt Test, using one fixture object whose slots
 * run initTestCase once, then init, each test function and cleanup around every test. Each test
 * gets a fresh ScreenHarness, US English texts, the light look, and emptied haptic and warning
 * records. cleanup destroys the harness before it checks the collected QML warnings, so a warning
 * raised while a screen is torn down also fails that test. The tests drive OnboardingView in three
 * ways: directly, through SceneDelegate on simulated launches, and through its QML view in a real
 * window.
 */
#include "Haptics.h"
#include "IconProvider.h"
#include "Localization.h"
#include "MainVC.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "OnboardingView.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SceneDelegate.h"
#include "ScreenHarness.h"
#include "WindowShell.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

// The introduction on the first launch: its pages, the button through them, completing it,
// and the launch that shows it or the habit list.
class TestOnboarding : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;

    // Looks up an item by objectName below the window's content item. Callers treat a null result
    // as not yet shown, which lets QTRY_VERIFY poll it.
    static QQuickItem* item(QQuickWindow* window, const char* name)
    {
        return QuickTestSupport::findItem(window->contentItem(), QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        // The style is fixed once, before any test creates a QML engine, because QQuickStyle only
        // takes effect for QML loaded after it is set.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
    }

    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        NamedColors::shared().setDark(false);
        Haptics::shared().clear();
        QuickTestSupport::clearWarnings();
    }

    void cleanup()
    {
        // The harness is released before the check so that warnings emitted during its teardown
        // are counted too.
        harness.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    // Shown in the order 1, 4, 3, 2, each with its own id, every text in both languages.
    void pages()
    {
        OnboardingView view;
        QCOMPARE(view.currentPage(), 0);
        QStringList images, titles, descriptions;
        QSet<QUuid> ids;
        for (const OnboardingPage& page : view.pages()) {
            images << page.imageName;
            titles << page.titleKey;
            descriptions << page.descriptionKey;
            QVERIFY(!page.id.isNull());
            ids.insert(page.id);
        }
        // The image names must come out in exactly the page order, not just as the same set.
        QCOMPARE(images, (QStringList{"onboarding-page-1", "onboarding-page-4", "onboarding-page-3",
                                      "onboarding-page-2"}));
        QCOMPARE(titles, (QStringList{"onboarding.screen1.title", "onboarding.screen4.title",
                                      "onboarding.screen3.title", "onboarding.screen2.title"}));
        QCOMPARE(descriptions,
                 (QStringList{"onboarding.screen1.description", "onboarding.screen4.description",
                              "onboarding.screen3.description", "onboarding.screen2.description"}));
        // Four distinct ids in the set means no two pages share an id, since a repeated id would
        // make the set smaller.
        QCOMPARE(ids.size(), 4);
        for (const QString& language : {QStringLiteral("en_US"), QStringLiteral("de_DE")}) {
            // The same view is reused, and its page keys are checked again after each language is
            // configured.
            Localization::configure(QLocale(language));
            for (const OnboardingPage& page : view.pages())
                for (const QString& key : {page.titleKey, page.descriptionKey})
                    QVERIFY2(Localization::hasText(key), qPrintable(key + QLatin1Char(' ') + language));
            // Every image must exist as a resource in both a plain and a -dark form. For example,
            // onboarding-page-4 needs :/onboarding/onboarding-page-4.svg and
            // :/onboarding/onboarding-page-4-dark.svg.
            for (const QString& suffix : {QString(), QStringLiteral("-dark")})
                for (const QString& image : images)
                    QVERIFY(QFile::exists(QStringLiteral(":/onboarding/") + image + suffix + QStringLiteral(".svg")));
        }
    }

    // Three presses move through the pages (Next, Next, Get started); the fourth completes,
    // once; a swipe to the last page completes on the first press.
    void button_data()
    {
        QTest::addColumn<int>("swipeTo");
        QTest::addColumn<QStringList>("titles");
        // titles holds the expected button text before each press, so its length is also the
        // number of presses needed to complete. Starting at page 0 that is four presses, the last
        // of which completes.
        QTest::newRow("tapping through") << 0 << QStringList{"NEXT", "NEXT", "NEXT", "GET STARTED"};
        QTest::newRow("swiped to the last page") << 3 << QStringList{"GET STARTED"};
        // Starting at page 2, NEXT moves to page 3 and GET STARTED then completes, which takes two
        // presses.
        QTest::newRow("swiped to the third page") << 2 << QStringList{"NEXT", "GET STARTED"};
    }

    void button()
    {
        QFETCH(int, swipeTo);
        QFETCH(QStringList, titles);
        int completed = 0;
        // The completion callback only counts its calls, so the test can prove it fires exactly
        // once.
        OnboardingView view([&] { ++completed; });
        view.setCurrentPage(swipeTo);
        for (int i = 0; i < titles.size(); ++i) {
            QCOMPARE(view.buttonTitle(), titles[i]);
            QCOMPARE(completed, 0);
            view.onButtonPressed();
            // The page is clamped at 3. For example, with swipeTo 2 and i 1 the expected page is
            // min(4, 3) = 3, so the completing press leaves the last page showing.
            QCOMPARE(view.currentPage(), std::min(swipeTo + i + 1, 3));
        }
        QCOMPARE(completed, 1);
        QVERIFY(view.isCompleted());
        // Every press except the completing one plays a light haptic and the completing press
        // plays success. Tapping through therefore gives three light haptics and one success.
        QCOMPARE(Haptics::shared().played().count(Haptics::light), titles.size() - 1);
        QCOMPARE(Haptics::shared().played().count(Haptics::success), 1);
        // A press after completion must not run the callback again.
        view.onButtonPressed();
        QCOMPARE(completed, 1);
        // Pages that do not exist are not swiped to.
        view.setCurrentPage(4);
        view.setCurrentPage(-1);
        // Both out-of-range values are ignored, so the page stays at the last valid index.
        QCOMPARE(view.currentPage(), 3);
    }

    // First launch: the onboarding; swiping alone leaves it unfinished; completing stores the
    // flag and fades to the habit list; the next launch opens the list directly.
    void launch()
    {
        {
            // The inner scope destroys this scene before the relaunch, so the second launch builds
            // a fresh SceneDelegate.
            SceneDelegate scene;
            scene.willConnect();
            QVERIFY(scene.window());
            auto* onboarding = qobject_cast<OnboardingView*>(scene.shell()->rootViewController());
            QVERIFY(onboarding);
            QTRY_VERIFY(item(scene.window(), "onboardingPage"));
            // Reaching the last page by swiping must not store the shown flag; only completing it
            // does.
            onboarding->setCurrentPage(3);
            QVERIFY(!Preferences::isOnboardingShown());
        }
        // Because the flag was never stored, the next launch shows the onboarding again from page
        // 0.
        TestEnvironment::relaunch();
        SceneDelegate scene;
        scene.willConnect();
        auto* onboarding = qobject_cast<OnboardingView*>(scene.shell()->rootViewController());
        QVERIFY(onboarding);
        QCOMPARE(onboarding->currentPage(), 0);
        // Four presses from page 0 complete the onboarding, just as in the button test.
        for (int i = 0; i < 4; ++i)
            onboarding->onButtonPressed();
        QVERIFY(Preferences::isOnboardingShown());
        // On completion the root view controller is replaced by a navigation controller with the
        // habit list on top.
        auto* navigation = qobject_cast<NavigationController*>(scene.shell()->rootViewController());
        QVERIFY(navigation);
        QVERIFY(qobject_cast<MainVC*>(navigation->topViewController()));
        QVERIFY(scene.shell()->crossDissolve());
        QTRY_VERIFY(item(scene.window(), "habitListPage"));

        TestEnvironment::relaunch();
        SceneDelegate next;
        next.willConnect();
        navigation = qobject_cast<NavigationController*>(next.shell()->rootViewController());
        QVERIFY(navigation);
        QVERIFY(qobject_cast<MainVC*>(navigation->topViewController()));
        // When the flag is already stored, the list becomes the root directly, without a
        // cross-dissolve.
        QVERIFY(!next.shell()->crossDissolve());
    }

    // The view: the pages follow the controller and a mouse drag; the dots and the button
    // follow the page; the pictures load in both looks and the layout holds at every width.
    void view_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("language");
        QTest::newRow("light, English") << false << "en_US";
        QTest::newRow("dark, German") << true << "de_DE";
    }

    void view()
    {
        QFETCH(bool, dark);
        QFETCH(QString, language);
        Localization::configure(QLocale(language));
        NamedColors::shared().setDark(dark);
        auto* controller = new OnboardingView;
        // The controller is set as the harness shell's root view controller before its view is
        // loaded.
        harness->shell().setRootViewController(controller);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The icons image provider is registered on this engine so that QML image sources under it
        // can resolve.
        engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
        QQuickWindow window;
        window.resize(390, 844);
        QString error;
        // showView returns null and fills error when loading fails, which is why error is printed
        // on failure.
        auto view = QuickTestSupport::showView(engine, window, controller->viewSource(), controller, &error);
        QVERIFY2(view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QQuickItem* pages = item(&window, "onboardingPages");
        QQuickItem* button = item(&window, "onboardingButton");
        QVERIFY(pages && button);
        // Every page image must reach Ready in the current look before any interaction, so a
        // missing light or dark picture fails here.
        for (QQuickItem* image : pages->findChildren<QQuickItem*>(QStringLiteral("onboardingImage")))
            QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready

        controller->onButtonPressed();
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 1);
        // Once the page has slid in, a drag from right to left turns to the next page.
        auto* strip = pages->property("contentItem").value<QQuickItem*>();
        // A contentX of exactly one page width means the strip has stopped on page 1. A drag
        // started while it is still sliding would act on a moving strip.
        QTRY_COMPARE(strip->property("contentX").toReal(), pages->width());
        // The drag starts at 80% of the width and half the height, moves left 6% per step for ten
        // steps, and waits 16 ms between events. For pages 390 wide it goes from x 312 in steps of
        // 23 to x 82 and releases at x 78.
        const QPoint from(int(pages->width() * 0.8), int(pages->height() / 2));
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&window, from - QPoint(step * int(pages->width() * 0.06), 0), 16);
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, from - QPoint(int(pages->width() * 0.6), 0), 16);
        QTRY_COMPARE(controller->currentPage(), 2);
        controller->setCurrentPage(3);
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 3);
        // On the last page the QML button shows the same text the controller reports.
        QCOMPARE(button->property("text").toString(), controller->buttonTitle());

        // Each size must keep the button's bottom edge inside the window: a narrow portrait, a
        // landscape, and finally the starting size.
        for (const QSize size : {QSize(280, 560), QSize(1024, 768), QSize(390, 844)}) {
            window.resize(size);
            // The root item is resized along with the window so that the layout is computed for
            // the new size.
            qobject_cast<QQuickItem*>(view.get())->setSize(size);
            ScreenHarness::settle();
            QVERIFY(button->mapToScene(QPointF(0, button->height())).y() <= size.height());
        }
        // The loaded view is destroyed explicitly while the engine and window still exist.
        view.reset();
    }
};

QTEST_MAIN(TestOnboarding)
#include "tst_onboarding.moc"
