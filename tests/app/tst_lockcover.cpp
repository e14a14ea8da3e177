/*
 * Drives the app's real window through SceneDelegate with the privacy lock switched on, and checks
 * the lock cover and its password dialog. The cover must sit over the navigation, keep the
 * keyboard, hide presented screens both from the pixels and from the accessibility tree, and
 * replace banner text. DialogContext is installed as the LAContext factory in init, so each
 * evaluation opens AuthenticationDialog and parks its Reply in static fields that the tests read
 * and answer. init builds a fresh TestEnvironment and scene for every test, and cleanup tears them
 * down in reverse and fails the test if any QML warning was collected.
 */
#include "AlertController.h"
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

#include <QAccessible>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

namespace {
// Opens the app's password dialog as the platform context would, and records the answers.
class DialogContext : public LAContextProtocol {
public:
    // A function-local static gives one QObject for the whole run. It is passed to open() here,
    // and the tests pass the same pointer to close(), so both calls name the same owner.
    static QObject& owner()
    {
        static QObject instance;
        return instance;
    }
    // Static because the factory makes a new context for every evaluation, so the tests reach the
    // recorded passwords, the cancel count and the pending reply through the class rather than an
    // instance; init resets all three.
    static inline QList<QByteArray> submitted;
    static inline int cancels = 0;
    static inline Reply reply;

    bool canEvaluatePolicy(Policy, LAError*) override { return true; }
    void evaluatePolicy(Policy, const QString& reason, Reply r) override
    {
        // Kept so a test can answer the evaluation when it chooses; neither dialog callback calls
        // it, so submitting or cancelling alone never unlocks.
        reply = std::move(r);
        AuthenticationDialog::shared().open(
            &owner(), reason, QStringLiteral("Password for sam"),
            [](QByteArray& secret) {
                // Copies the bytes before the buffer goes to wipe, so the recorded value does not
                // depend on what wipe does to secret.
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

    // Looks a QML item up by objectName beneath the window's content item.
    QQuickItem* item(const char* name) const
    {
        return QuickTestSupport::findItem(scene->window()->contentItem(), QLatin1String(name));
    }
    // A popup of the lock, by name: shown or not.
    bool popupShown(const char* name) const
    {
        // Popups are found as QObject children of the window, not in the item tree. A popup that
        // does not exist yet counts as not shown, so QTRY_VERIFY can wait for one that is created
        // lazily.
        QObject* popup = scene->window()->findChild<QObject*>(QLatin1String(name));
        return popup && popup->property("visible").toBool();
    }
    QString focused() const
    {
        QQuickItem* focus = scene->window()->activeFocusItem();
        // Empty when nothing has active focus, so a comparison with an expected name fails instead
        // of dereferencing null.
        return focus ? focus->objectName() : QString();
    }
    MainNavController* nav() const
    {
        return qobject_cast<MainNavController*>(scene->shell()->rootViewController());
    }
    void unlock() const
    {
        // Waits for an evaluation to be pending, closes the dialog as a finished platform prompt
        // would, then answers success. std::exchange empties the stored reply before calling it,
        // so a later unlock() waits for a fresh evaluation rather than reusing this one. It then
        // waits until the lock, the cover and the dialog are all gone.
        QTRY_VERIFY(DialogContext::reply);
        AuthenticationDialog::shared().close(&DialogContext::owner());
        std::exchange(DialogContext::reply, {})(true, std::nullopt);
        QTRY_VERIFY(!nav()->isLocked());
        QTRY_VERIFY(!popupShown("lockCover"));
        QTRY_VERIFY(!popupShown("passwordDialog"));
    }
    // A distinctive title, so the accessibility test can find the alert by its name alone.
    static QString secretTitle() { return QStringLiteral("Relapsed at Anna's party"); }
    static AlertController* secretAlert()
    {
        auto* alert = new AlertController(secretTitle(), QStringLiteral("Three drinks, then the whole bottle"),
                                          AlertController::alertStyle);
        alert->addAction(QStringLiteral("OK"), AlertAction::defaultStyle);
        return alert;
    }
    // Every accessible object a screen reader can reach from `iface`.
    static void reachable(QAccessibleInterface* iface, QList<QAccessibleInterface*>& found, int depth = 0)
    {
        // Depth-first walk from iface. Null children are skipped, and the depth cap stops after 81
        // levels (depth 0 to 80), so a deep or looping tree cannot recurse without end.
        if (!iface || depth > 80)
            return;
        found << iface;
        for (int i = 0; i < iface->childCount(); ++i)
            reachable(iface->child(i), found, depth + 1);
    }

private slots:
    // Runs once for the whole binary: QML modules and the Material style must be set before any
    // window is made, and warning collection starts here so that cleanup can fail on it.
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
        // From here on every LAContext is a DialogContext, so the lock's evaluation at launch
        // opens the real password dialog.
        LAContext::setFactory([] { return std::make_unique<DialogContext>(); });
        // Set before the scene is made, so the launch itself starts locked.
        Preferences::setPassCodeEnabled(true);
        // A returning user: the launch opens the habit list, not the introduction.
        Preferences::setOnboardingShown(true);
        scene = std::make_unique<SceneDelegate>();
        scene->willConnect();
        QVERIFY(scene->window());
        QVERIFY(nav());
        // Tests send key clicks to this window, so it must be active first or the keys would not
        // reach the cover.
        QVERIFY(QTest::qWaitForWindowActive(scene->window()));
    }

    void cleanup()
    {
        // Reversed order of creation: the scene goes before the environment it was built in, and
        // the factory is cleared so no later test gets a DialogContext.
        scene.reset();
        env.reset();
        LAContext::setFactory({});
        // Any QML warning collected during the test fails it; the joined warnings become the
        // failure message.
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    void startsCoveredWithThePasswordDialogInFront()
    {
        // Checked without waiting, so the lock is already set when the scene connects, while the
        // cover and the dialog may appear on later event-loop turns.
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
        // Keys go to the window and reach whatever has focus, which the first line confirmed is
        // the field.
        for (const char c : QByteArray("hunter2"))
            QTest::keyClick(scene->window(), c);
        QCOMPARE(field->property("text").toString(), QStringLiteral("hunter2"));
        QTest::keyClick(scene->window(), Qt::Key_Return);
        // Checked right after Return with no waiting: the submission and the emptying of the field
        // must both happen while the key is handled.
        QCOMPARE(DialogContext::submitted, QList<QByteArray>({"hunter2"}));
        QCOMPARE(field->property("text").toString(), QString());
    }

    void escapeCancelsAndTheUnlockButtonTakesTheKeyboard()
    {
        QTRY_COMPARE(focused(), QStringLiteral("passwordField"));
        QTest::keyClick(scene->window(), Qt::Key_Escape);
        // Escape must reach the cancel callback exactly once.
        QCOMPARE(DialogContext::cancels, 1);
        QTRY_VERIFY(!popupShown("passwordDialog"));
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
        QVERIFY(nav()->isLocked());
        // Tab stays on the cover.
        QTest::keyClick(scene->window(), Qt::Key_Tab);
        // With only the cover focusable, Tab lands back on the unlock button.
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
    }

    // A screen asked for while locked is not presented at all, and the keyboard stays on the cover.
    void aScreenAskedForUnderTheCoverIsNotPresented()
    {
        // Dismisses the launch dialog directly, without going through keys, so the focus moves to
        // the cover's button.
        AuthenticationDialog::shared().cancel();
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
        ViewController* sheet = StoryboardRegistry::shared().instantiate(
            QStringLiteral("StandAloneControllers"), QStringLiteral("NotificationPermissionVC"));
        nav()->present(sheet);
        // Gives a presentation time to start; the shell's list must still be empty afterwards.
        QTest::qWait(100);
        QVERIFY(scene->shell()->presentedViewControllers().isEmpty());
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
        QVERIFY(nav()->isLocked());
    }

    // What was open when the app left the front cannot be read through the cover: the window
    // with a sheet or an alert beneath the cover looks exactly like the cover alone.
    void presentedScreensCannotBeReadThroughTheCover_data()
    {
        // One row presents a storyboard sheet, the other the secret alert.
        QTest::addColumn<bool>("sheet");
        QTest::newRow("sheet") << true;
        QTest::newRow("alert") << false;
    }
    void presentedScreensCannotBeReadThroughTheCover()
    {
        QFETCH(bool, sheet);
        // The presentation must happen while unlocked, so that the screen is really open beneath
        // the cover when the lock returns.
        unlock();
        ViewController* shown = sheet ? StoryboardRegistry::shared().instantiate(
                                            QStringLiteral("StandAloneControllers"),
                                            QStringLiteral("NotificationPermissionVC"))
                                      : secretAlert();
        nav()->present(shown);
        QTest::qWait(500); // the presentation's own animation
        nav()->appMovedToBackground();
        QTRY_VERIFY(popupShown("lockCover"));
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
        // A short pause after the focus settles, so the cover is fully drawn before the grab.
        QTest::qWait(100);
        const QImage covered = scene->window()->grabWindow();

        // The screen is dismissed beneath the cover; after the presented list empties and the
        // animation time passes, the second grab shows the cover alone.
        shown->dismiss();
        QTRY_VERIFY(scene->shell()->presentedViewControllers().isEmpty());
        QTest::qWait(500);
        const QImage alone = scene->window()->grabWindow();
        QVERIFY(!alone.isNull());
        QCOMPARE(covered.size(), alone.size());
        // Counts pixels where any channel differs by more than 6: red 120 against 126 counts as
        // equal, 120 against 127 as differing. A single differing pixel fails the row.
        int differing = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x) {
                const QColor a = covered.pixelColor(x, y), b = alone.pixelColor(x, y);
                if (qAbs(a.red() - b.red()) > 6 || qAbs(a.green() - b.green()) > 6 || qAbs(a.blue() - b.blue()) > 6)
                    ++differing;
            }
        QCOMPARE(differing, 0);
    }

    // A screen reader finds the cover and nothing else: not what was open beneath it, not the
    // list, and an object it kept from before the lock no longer reads or presses anything.
    void nothingBeneathTheCoverReachesAScreenReader()
    {
        unlock();
        // While unlocked, the settings button must be reachable, which shows the walk itself finds
        // content before the lock hides it.
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(scene->window());
        QVERIFY(window);
        QList<QAccessibleInterface*> list;
        reachable(window, list);
        QVERIFY(std::any_of(list.cbegin(), list.cend(), [](QAccessibleInterface* iface) {
            return iface->text(QAccessible::Name) == Localization::text("accessibility.settings");
        }));
        nav()->present(secretAlert());
        // Lets the alert appear and enter the accessibility tree before the walk.
        QTest::qWait(300);
        QList<QAccessibleInterface*> before;
        reachable(window, before);
        QAccessibleInterface* secret = nullptr;
        for (QAccessibleInterface* iface : std::as_const(before))
            if (iface->text(QAccessible::Name) == secretTitle())
                secret = iface;
        QVERIFY2(secret, "the alert is read while the app is unlocked");
        QObject* secretItem = secret->object();
        // Both the object and the interface id are kept, so that afterwards the test can check the
        // old interface and a freshly queried one.
        const QAccessible::Id keptId = QAccessible::uniqueId(secret);

        nav()->appMovedToBackground();
        QTRY_VERIFY(popupShown("lockCover"));
        QList<QAccessibleInterface*> after;
        // A fresh walk from a newly queried window interface, so no interface cached before the
        // lock is reused.
        reachable(QAccessible::queryAccessibleInterface(scene->window()), after);
        QStringList names;
        for (QAccessibleInterface* iface : std::as_const(after)) {
            names << iface->text(QAccessible::Name);
            // No reachable interface may wrap the alert's object, even under an empty name.
            QVERIFY(iface->object() != secretItem);
        }
        QVERIFY2(names.contains(Localization::text("passlock.button.unlock")), qPrintable(names.join(u'|')));
        QVERIFY(!names.contains(secretTitle()));
        QVERIFY(!names.contains(Localization::text("accessibility.settings")));
        // Kept from before: gone, and the item answers with nothing.
        QAccessibleInterface* kept = QAccessible::accessibleInterface(keptId);
        // The id may no longer resolve; if it still does, it must give no name.
        QVERIFY(!kept || kept->text(QAccessible::Name).isEmpty());
        QAccessibleInterface* now = QAccessible::queryAccessibleInterface(secretItem);
        QVERIFY(now);
        QVERIFY(now->text(QAccessible::Name).isEmpty());
        QVERIFY(now->state().invisible);
        // An object queried directly, outside the walk, must still be blank: no name, invisible,
        // no actions and no children.
        QVERIFY(!now->actionInterface() || now->actionInterface()->actionNames().isEmpty());
        QCOMPARE(now->childCount(), 0);

        // After the unlock it reads again.
        AuthenticationDialog::shared().cancel();
        // The button starts a new evaluation, which gives unlock() the pending reply it waits for.
        nav()->onAuthButtonClicked();
        unlock();
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(secretItem)->text(QAccessible::Name), secretTitle());
    }

    void unlockingShowsTheAppAgain()
    {
        QVERIFY(DialogContext::reply);
        AuthenticationDialog::shared().close(&DialogContext::owner());
        // Answers the launch's evaluation in place; the navigation must be visible once the cover
        // is gone.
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
        // Cleared so that no reply from the first unlock is still held while the second lock is
        // checked.
        DialogContext::reply = {};

        nav()->appMovedToBackground();
        // Locking on leaving is immediate; only the cover appears later.
        QVERIFY(nav()->isLocked());
        QTRY_VERIFY(popupShown("lockCover"));
        QVERIFY(!item("mainNavigation")->isVisible());
        // No dialog opens by itself on leaving: the focus rests on the cover's button, and Space
        // presses it to open the dialog.
        QTRY_COMPARE(focused(), QStringLiteral("unlockButton"));
        QTest::keyClick(scene->window(), Qt::Key_Space);
        QTRY_VERIFY(popupShown("passwordDialog"));
        QTRY_COMPARE(focused(), QStringLiteral("passwordField"));
    }

    void aBannerWhileLockedShowsNoHabitContent()
    {
        // The given title and body must not be shown while locked; the banner shows the app's name
        // and a generic body instead.
        scene->showBanner(QStringLiteral("SMOKING: 1 WEEK"), QStringLiteral("Seven days without"));
        auto* banner = scene->window()->findChild<QQuickItem*>(QStringLiteral("notificationBanner"));
        QVERIFY(banner);
        QTRY_VERIFY(banner->property("shown").toBool());
        QCOMPARE(banner->property("title").toString(), Localization::text("app.name"));
        QCOMPARE(banner->property("body").toString(), Localization::text("passlock.banner.body"));
    }
};

// QTEST_MAIN makes a full GUI application, which the real window needs.
QTEST_MAIN(TestLockCover)
#include "tst_lockcover.moc"
