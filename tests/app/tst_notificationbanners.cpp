#include "AppDelegate.h"
#include "Localization.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SceneDelegate.h"
#include "TestEnvironment.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

namespace {
NotificationRequest goal(int number)
{
    NotificationRequest request;
    request.identifier = QStringLiteral("goal-%1").arg(number);
    request.title = QStringLiteral("%1 DAYS reached!").arg(number);
    request.body = QStringLiteral("Keep going.");
    return request;
}
} // namespace

// Notifications that come due while the app is in front: the app delegate hands each to the
// window's banner, and when several arrive together they take turns, so each one is seen.
class TestNotificationBanners : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<SceneDelegate> scene;
    std::unique_ptr<AppDelegate> app;
    // Made with the first notification: a launch without one pays nothing for it.
    QQuickItem* banner() const
    {
        auto* item = scene->window()->findChild<QQuickItem*>(QStringLiteral("notificationBanner"));
        Q_ASSERT(item);
        return item;
    }

    bool shown() const { return banner()->property("shown").toBool(); }
    bool settled() const { return !banner()->property("sliding").toBool(); }
    QString title() const { return banner()->property("title").toString(); }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        QuickTestSupport::clearWarnings();
        scene = std::make_unique<SceneDelegate>();
        scene->willConnect();
        QVERIFY(scene->window());
        app = std::make_unique<AppDelegate>();
        connect(app.get(), &AppDelegate::bannerRequested, scene.get(), &SceneDelegate::showBanner);
        QVERIFY(!scene->window()->findChild<QQuickItem*>(QStringLiteral("notificationBanner")));
    }

    void cleanup()
    {
        app.reset();
        scene.reset();
        env.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    // Each arrives while the one before is in view, sliding in or sliding out; each is shown,
    // in the order they came.
    void eachIsShownInTurn_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("whileSlidingOut");
        QTest::newRow("two at once") << 2 << false;
        QTest::newRow("three at once") << 3 << false;
        QTest::newRow("one while the last slides out") << 2 << true;
    }

    void eachIsShownInTurn()
    {
        QFETCH(int, count);
        QFETCH(bool, whileSlidingOut);
        app->willPresentNotification(goal(1));
        if (whileSlidingOut) {
            QTRY_VERIFY(shown() && settled());
            QMetaObject::invokeMethod(banner(), "dismiss");
            QTRY_VERIFY(!settled());
        }
        for (int number = 2; number <= count; ++number)
            app->willPresentNotification(goal(number));
        for (int number = whileSlidingOut ? 2 : 1; number <= count; ++number) {
            QTRY_VERIFY(shown() && settled());
            QCOMPARE(title(), goal(number).title);
            QCOMPARE(banner()->property("body").toString(), QStringLiteral("Keep going."));
            QMetaObject::invokeMethod(banner(), "dismiss");
        }
        QTRY_VERIFY(!shown() && settled());
        QCOMPARE(banner()->property("queue").toList().size(), 0);
        QVERIFY(!banner()->isVisible());
    }

    // Left alone in a window in front, each goes away by itself and the next follows.
    void eachGoesAwayByItself()
    {
        scene->window()->requestActivate();
        QTRY_VERIFY(scene->window()->isActive());
        app->willPresentNotification(goal(1));
        banner()->setProperty("displayTime", 50);
        app->willPresentNotification(goal(2));
        QTRY_COMPARE(title(), goal(2).title);
        QTRY_VERIFY(!shown() && settled());
    }
};

QTEST_MAIN(TestNotificationBanners)
#include "tst_notificationbanners.moc"
