#include "AuthenticationDialog.h"
#include "LAContext.h"
#include "Localization.h"
#include "MainNavController.h"
#include "PamAuthenticator.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SceneDelegate.h"
#include "StoryboardRegistry.h"
#include "TestEnvironment.h"
#include "WindowShell.h"

#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

namespace {
// Opens the app's password dialog as the platform context would, and records the answers.
class DialogContext : public LAContextProtocol {
public:
    static QObject& owner()
    {
        static QObject instance;
        return instance;
    }
    static inline QList<QByteArray> submitted;
    static inline int cancels = 0;
    static inline Reply reply;

    bool canEvaluatePolicy(Policy, LAError*) override { return true; }
    void evaluatePolicy(Policy, const QString& reason, Reply r) override
    {
        reply = std::move(r);
        AuthenticationDialog::shared().open(
            &owner(), reason, QStringLiteral("Password for sam"),
            [](QByteArray& secret) {
                submitted << QByteArray(secret.constData(), secret.size());
                PamAuthenticator::wipe(secret);
            },
            [] { ++cancels; });
    }
};
} // namespace

// The privacy lock's cover in the app's real window: over everything, holding the keyboard,
// and its password dialog.
class TestLockCover : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<SceneDelegate> scene;

    QQuickItem* item(const char* name) const
    {
        return QuickTestSupport::findItem(scene->window()->contentItem(), QLatin1String(name));
    }
    // A popup of the lock, by name: shown or not.
    bool popupShown(const char* name) const
    {
        QObject* popup = scene->window()->findChild<QObject*>(QLatin1String(name));
        return popup && popup->property("visible").toBool();
    }
    QString focused() const
    {
        QQuickItem* focus = scene->window()->activeFocusItem();
        return focus ? focus->objectName() : QString();
    }
    MainNavController* nav() const
    {
        return qobject_cast<MainNavController*>(scene->shell()->rootViewController());
    }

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
        DialogContext::submitted.clear();
        DialogContext::cancels = 0;
        DialogContext::reply = {};
        LAContext::setFactory([] { return std::make_unique<DialogContext>(); });
        Preferences::setPassCodeEnabled(true);
        // A returning user: the launch opens the habit list, not the introduction.
        Preferences::setOnboardingShown(true);
        scene = std::make_unique<SceneDelegate>();
        scene->willConnect();
        QVERIFY(scene->window());
        QVERIFY(nav());
        QVERIFY(QTest::qWaitForWindowActive(scene->window()));
    }

    void cleanup()
    {
        scene.reset();
        env.reset();
        LAContext::setFactory({});
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    void startsCoveredWithThePasswordDialogInFront()
    {
        QVERIFY(nav()->isLocked());
        QTRY_VERIFY(popupShown("lockCover"));
        QVERIFY(!item("mainNavigation")->isVisible());
        QTRY_VERIFY(popupShown("passwordDialog"));
        QTRY_COMPARE(focused(), QStringLiteral("passwordField"));
    }

    // What is typed goes to the check and leaves the field; nothing of it stays in the view.
    void returnSendsThePasswordAndEmptiesTheField()
    {
        QTRY_COMPARE(focused(), QStringLiteral("passwordField"));
        QQuickItem* field = item("passwordField");
        for (const char c : QByteArray("hunter2"))
            QTest::keyClick(scene->window(), c);
        QCOMPARE(field->property("text").toString(), QStringLiteral("hunter2"));
        QTest::keyClick(scene->window(), Qt::Key_Return);
        QCOMPARE(DialogContext::submitted, QList<QByteArray>({"hunter2"}));
        QCOMPARE(field->property("text").toString(), QString());
    }

    void escapeCancelsAndTheUnlockButtonTakesTheKeyboard()
    {
        QTRY_COMPARE(focused(), QStringLiteral("passwordField"));
        QTest::keyClick(scene->window(), Qt::Key_Escape);
        QCOMPARE(DialogContext::cancels, 1);
        QTRY_VERIFY(!popupShown("passwordDialog"));
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
        QVERIFY(nav()->isLocked());
        // Tab stays on the cover.
        QTest::keyClick(scene->window(), Qt::Key_Tab);
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
    }

    // A screen presented while locked stays beneath, without the keyboard.
    void aScreenPresentedUnderTheCoverGetsNoFocus()
    {
        AuthenticationDialog::shared().cancel();
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
        ViewController* sheet = StoryboardRegistry::shared().instantiate(
            QStringLiteral("StandAloneControllers"), QStringLiteral("NotificationPermissionVC"));
        nav()->present(sheet);
        QTest::qWait(100);
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
        QVERIFY(nav()->isLocked());
    }

    void unlockingShowsTheAppAgain()
    {
        QVERIFY(DialogContext::reply);
        AuthenticationDialog::shared().close(&DialogContext::owner());
        DialogContext::reply(true, std::nullopt);
        QTRY_VERIFY(!nav()->isLocked());
        QTRY_VERIFY(!popupShown("lockCover"));
        QVERIFY(item("mainNavigation")->isVisible());
    }

    // The cover and its dialog are made when they show; the second time they come again,
    // made afresh with what they need.
    void leavingAfterAnUnlockCoversTheAppAgain()
    {
        QTRY_VERIFY(DialogContext::reply);
        AuthenticationDialog::shared().close(&DialogContext::owner());
        DialogContext::reply(true, std::nullopt);
        QTRY_VERIFY(!popupShown("lockCover"));
        DialogContext::reply = {};

        nav()->appMovedToBackground();
        QVERIFY(nav()->isLocked());
        QTRY_VERIFY(popupShown("lockCover"));
        QVERIFY(!item("mainNavigation")->isVisible());
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
        QTest::keyClick(scene->window(), Qt::Key_Space);
        QTRY_VERIFY(popupShown("passwordDialog"));
        QTRY_COMPARE(focused(), QStringLiteral("passwordField"));
    }

    void aBannerWhileLockedShowsNoHabitContent()
    {
        scene->showBanner(QStringLiteral("SMOKING: 1 WEEK"), QStringLiteral("Seven days without"));
        auto* banner = scene->window()->findChild<QQuickItem*>(QStringLiteral("notificationBanner"));
        QVERIFY(banner);
        QTRY_VERIFY(banner->property("shown").toBool());
        QCOMPARE(banner->property("title").toString(), Localization::text("app.name"));
        QCOMPARE(banner->property("body").toString(), Localization::text("passlock.banner.body"));
    }
};

QTEST_MAIN(TestLockCover)
#include "tst_lockcover.moc"
