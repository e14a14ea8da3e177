/*
 * Checks MainNavController's privacy lock inside ScreenHarness, with no platform prompt.
 * FakeContext is installed as the LAContext factory; it counts into one shared Device and parks
 * each evaluation's Reply, so the test decides when and how the owner answers. open() sets the
 * pass-code preference before it builds the root, so the start is locked or unlocked. answer()
 * gives the pending reply once and then settles the event loop, and leaveForeground() posts the
 * resign-active notification. Tests cover when the cover appears, answers from other threads,
 * failures, replaced attempts, unavailable authentication, and the user actions refused while
 * locked.
 */
#include "AlertController.h"
#include "AuthenticationDialog.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "DataTransfer.h"
#include "Habit.h"
#include "Haptics.h"
#include "LAContext.h"
#include "Localization.h"
#include "MainNavController.h"
#include "MainVC.h"
#include "NamedColors.h"
#include "ObjectContext.h"
#include "ApplicationState.h"
#include "PasscodeManager.h"
#include "Preferences.h"
#include "ScreenHarness.h"
#include "SettingsVC.h"
#include "StoreFixture.h"
#include "TableContents.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <thread>

namespace {
// What the stand-in contexts were asked, and how they answer; shared by all of them.
struct Device {
    // When false, canEvaluatePolicy refuses and reports passcodeNotSet.
    bool canEvaluate = true;
    // Counted in FakeContext's constructor, so it shows how many contexts the code under test
    // asked for.
    int contextsMade = 0;
    int evaluations = 0;
    QString lastReason;
    // Holds only the newest evaluation's reply; each evaluation overwrites it.
    LAContextProtocol::Reply pendingReply;
};

// Stands in for the platform's context: records each evaluation and keeps its reply for the
// test to give.
class FakeContext : public LAContextProtocol {
public:
    // Keeps a reference to the test's Device, so the fixture must outlive every context the
    // factory makes.
    explicit FakeContext(Device& device) : m_device(device) { ++m_device.contextsMade; }
    bool canEvaluatePolicy(Policy policy, LAError* error) override
    {
        // The error is filled only when the caller passed one. The answer is yes only for
        // deviceOwnerAuthentication, so any other policy is refused even with canEvaluate set, and
        // without an error code.
        if (!m_device.canEvaluate && error)
            error->code = LAError::passcodeNotSet;
        return policy == Policy::deviceOwnerAuthentication && m_device.canEvaluate;
    }
    void evaluatePolicy(Policy, const QString& reason, Reply reply) override
    {
        ++m_device.evaluations;
        m_device.lastReason = reason;
        // Overwrites any earlier reply, so a test that needs the older one must take it out first.
        m_device.pendingReply = std::move(reply);
    }

private:
    Device& m_device;
};
} // namespace

class TestPrivacyLock : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    Device device;

    MainNavController* open(bool lockOn)
    {
        // Must come before openRoot, because whether the start locks depends on the preference at
        // load time.
        Preferences::setPassCodeEnabled(lockOn);
        auto* root = qobject_cast<MainNavController*>(harness->openRoot());
        Q_ASSERT(root);
        return root;
    }
    void answer(bool success, std::optional<LAError> error = std::nullopt)
    {
        QVERIFY(device.pendingReply);
        // The reply is emptied before it is called, so a second answer() without a new evaluation
        // fails the QVERIFY instead of answering twice. settle() then lets queued work run.
        std::exchange(device.pendingReply, {})(success, error);
        ScreenHarness::settle();
    }
    static void leaveForeground()
    {
        ApplicationState::shared().postWillResignActive();
        ScreenHarness::settle();
    }

private slots:
    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        // A fresh Device for each test; the factory captures this, so every context made during
        // the test shares it.
        device = {};
        LAContext::setFactory([this] { return std::make_unique<FakeContext>(device); });
        Haptics::shared().clear();
    }
    void cleanup()
    {
        harness.reset();
        LAContext::setFactory({});
    }

    void lockOffNeverCovers()
    {
        MainNavController* nav = open(false);
        QVERIFY(nav->viewDidLoadAlready());
        QVERIFY(!nav->isLocked());
        leaveForeground();
        QVERIFY(!nav->hasBlurEffect());
        QVERIFY(!nav->hasAuthButton());
        // With the lock off, no context is made at all, not even to check availability.
        QCOMPARE(device.contextsMade, 0);
        QVERIFY(qobject_cast<MainVC*>(nav->topViewController()));
    }

    // Switched on in the settings, the lock waits for the next start or leaving the foreground.
    void switchingOnCoversOnlyOnLeaving()
    {
        MainNavController* nav = open(false);
        Preferences::setPassCodeEnabled(true);
        QVERIFY(!nav->isLocked());
        leaveForeground();
        QVERIFY(nav->isLocked());
        // Locking on leaving does not ask by itself: the evaluation waits for the button.
        QCOMPARE(device.evaluations, 0);
    }

    void lockOnCoversAtStartUntilTheOwnerIsRecognised()
    {
        MainNavController* nav = open(true);
        QVERIFY(nav->hasBlurEffect());
        QVERIFY(nav->hasAuthButton());
        QCOMPARE(nav->authButtonTitle(), Localization::text("passlock.button.unlock"));
        // The start asks once, with the localised reason.
        QCOMPARE(device.evaluations, 1);
        QCOMPARE(device.lastReason, Localization::text("passlock.reason"));

        answer(true);
        QVERIFY(!nav->isLocked());

        // Back from the background: covered again, and nothing asked until the button.
        leaveForeground();
        QVERIFY(nav->isLocked());
        QCOMPARE(device.evaluations, 1);
        nav->onAuthButtonClicked();
        QCOMPARE(device.evaluations, 2);
        // The button makes a new context for the second evaluation, so there is one context for
        // each evaluation.
        QCOMPARE(device.contextsMade, 2);
        answer(true);
        QVERIFY(!nav->isLocked());
    }

    // The answer may come on another thread; the cover is only touched on the window's.
    void successFromAnotherThreadIsHandledOnTheWindowsThread()
    {
        MainNavController* nav = open(true);
        QSignalSpy changes(nav, &MainNavController::coverChanged);
        QThread* changedOn = nullptr;
        connect(nav, &MainNavController::coverChanged, this,
                [&] { changedOn = QThread::currentThread(); }, Qt::DirectConnection);
        LAContextProtocol::Reply reply = std::exchange(device.pendingReply, {});
        // The reply is called on a thread that is joined at once; the cover cannot change during
        // the call, so the next line still sees the lock.
        std::thread([reply] { reply(true, std::nullopt); }).join();
        QVERIFY(nav->isLocked());
        // The change arrives only once the event loop of the test's thread runs inside
        // QTRY_VERIFY.
        QTRY_VERIFY(!nav->isLocked());
        QCOMPARE(changedOn, QThread::currentThread());
        QCOMPARE(changes.size(), 1);
    }

    void failedAttemptsKeepTheCoverAndAreLogged_data()
    {
        // code is an LAError code, or -1 for a failure with no error at all; line is the text the
        // logged line must end with.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("line");
        QTest::newRow("cancel") << int(LAError::userCancel) << "You pressed cancel.";
        QTest::newRow("failed") << int(LAError::authenticationFailed)
                                << "There was a problem verifying your identity.";
        QTest::newRow("fallback") << int(LAError::userFallback) << "You pressed password.";
        QTest::newRow("not available") << int(LAError::biometryNotAvailable)
                                       << "Device-owner authentication is not available.";
        QTest::newRow("not set up") << int(LAError::biometryNotEnrolled)
                                    << "Device-owner authentication is not set up.";
        QTest::newRow("locked") << int(LAError::biometryLockout)
                                << "Device-owner authentication is locked.";
        QTest::newRow("other") << int(LAError::systemCancel)
                               << "Device-owner authentication may not be configured";
        // A failure without an error is logged with the same text as an unlisted code such as
        // systemCancel.
        QTest::newRow("no error") << -1 << "Device-owner authentication may not be configured";
    }
    void failedAttemptsKeepTheCoverAndAreLogged()
    {
        QFETCH(int, code);
        QFETCH(QString, line);
        MainNavController* nav = open(true);
        CrashReporter::clearRecent();
        if (code < 0)
            answer(false);
        else
            answer(false, LAError {LAError::Code(code)});
        QVERIFY(nav->hasBlurEffect());
        QVERIFY(nav->hasAuthButton());
        // Exactly one log line per failed answer, cleared after loading so that only this answer
        // counts.
        QCOMPARE(CrashReporter::recentLines().size(), 1);
        QVERIFY2(CrashReporter::recentLines().constLast().endsWith(line),
                 qPrintable(CrashReporter::recentLines().constLast()));
        QVERIFY(!harness->alert());
        // Another try asks again.
        nav->onAuthButtonClicked();
        // A failure leaves the button working: it starts a second evaluation.
        QCOMPARE(device.evaluations, 2);
    }

    void noWayToEvaluateShowsTheAlertEachTime()
    {
        // Makes canEvaluatePolicy refuse, so no evaluation can start.
        device.canEvaluate = false;
        MainNavController* nav = open(true);
        QCOMPARE(device.evaluations, 0);
        QVERIFY(!harness->alert()); // shown on the next turn of the event loop, not during loading
        ScreenHarness::settle();
        // Two rounds show that the alert comes back on each button press, not only at the start.
        for (int attempt = 0; attempt < 2; ++attempt) {
            AlertController* alert = harness->alert();
            QVERIFY(alert);
            QCOMPARE(alert->title(), Localization::text("passlock.error.title"));
            QCOMPARE(alert->message(), Localization::text("passlock.error.description"));
            QCOMPARE(alert->actions().size(), 1);
            QCOMPARE(alert->actions().constFirst()->title(), Localization::text("button.ok"));
            QCOMPARE(alert->tintColor(), NamedColors::shared().color(QStringLiteral("habitColor1")));
            // The alert must sit above the cover, or it could not be answered while locked.
            QVERIFY(alert->property("overlayLevel").toInt() > MainNavController::coverLevel);
            // Each showing plays exactly one light haptic; the list is cleared at the end of the
            // round.
            QCOMPARE(Haptics::shared().played(), QList<Haptics::Feedback>({Haptics::light}));
            QVERIFY(harness->answerAlert(Localization::text("button.ok")));
            ScreenHarness::settle();
            QVERIFY(!harness->alert());
            QVERIFY(nav->isLocked());
            Haptics::shared().clear();
            nav->onAuthButtonClicked();
            ScreenHarness::settle();
        }
        // With no way to evaluate, evaluatePolicy is never reached.
        QCOMPARE(device.evaluations, 0);
    }

    // The answer of an attempt that a newer one replaced changes nothing.
    void aReplacedAttemptsAnswerIsIgnored()
    {
        MainNavController* nav = open(true);
        // The launch's reply is taken out before the button's evaluation overwrites the pending
        // one.
        LAContextProtocol::Reply first = std::exchange(device.pendingReply, {});
        nav->onAuthButtonClicked();
        // The replaced attempt answers success, yet the lock stays; only the newer reply unlocks.
        first(true, std::nullopt);
        ScreenHarness::settle();
        QVERIFY(nav->isLocked());
        answer(true);
        QVERIFY(!nav->isLocked());
    }

    void coverComesBackOnTopWhenAlreadyShown()
    {
        MainNavController* nav = open(true);
        QSignalSpy raised(nav, &MainNavController::coverRaised);
        QSignalSpy changed(nav, &MainNavController::coverChanged);
        leaveForeground();
        // Already covered from the start, so leaving raises the cover once without changing it and
        // without asking again.
        QCOMPARE(raised.size(), 1);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(device.evaluations, 1);
    }

    // Behind the cover nothing a user starts shows or changes data, whatever reaches the
    // screens: opening screens, saving, settings, transfers. The app's own save still runs.
    void userActionsAreRefusedBehindTheLock()
    {
        ObjectContext& context = CoreDataStack::shared().context();
        Habit* habit = StoreFixture::habit(context, QStringLiteral("Sugar"), 1);
        CoreDataStack::shared().saveContext();
        // Unlocked, the settings are open over the list; then the app leaves the foreground.
        MainNavController* nav = open(true);
        answer(true);
        auto* list = qobject_cast<MainVC*>(nav->topViewController());
        QVERIFY(list);
        list->onSettingsButtonPressed();
        ScreenHarness::settle();
        auto* settings = harness->top<SettingsVC>();
        QVERIFY(settings);
        leaveForeground();
        QVERIFY(nav->isLocked());
        // The depth with the settings pushed, to compare after the refused actions.
        const int depth = int(nav->viewControllers().size());

        // A push, a presentation and a pop, all started while locked, must each leave the stack
        // and the presented screens as they were.
        list->performSegue(QLatin1String(MainVC::habitTabsSegue), QVariant::fromValue(habit));
        nav->present(new AlertController(QStringLiteral("Anything"), {}, AlertController::alertStyle));
        nav->popViewController();
        ScreenHarness::settle();
        QCOMPARE(int(nav->viewControllers().size()), depth);
        QCOMPARE(harness->top(), settings);
        QVERIFY(!harness->alert());

        // Switching the lock off and opening the language choice from the settings must do
        // nothing: no alert, and the preference stays on.
        settings->contents()->flip(QStringLiteral("privacyLock"), false);
        settings->contents()->activate(QStringLiteral("language"));
        ScreenHarness::settle();
        QVERIFY(!harness->alert());
        QVERIFY(Preferences::isPassCodeEnabled());
        QVERIFY(!DataTransfer::exportData(settings));
        QVERIFY(!DataTransfer::restoreData(settings));

        // A change made behind the lock is dropped, not kept for the app's own save.
        habit->setName(QStringLiteral("Changed behind the lock"));
        // Starts true, so the check proves the callback reported a refusal rather than never
        // running.
        bool saved = true;
        CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; });
        QVERIFY(!saved);
        // The refused save also rolls back the pending edit, so the name reads as stored.
        QVERIFY(!context.hasChanges());
        QCOMPARE(habit->name(), QStringLiteral("Sugar"));
        StoreFixture::habit(context, QStringLiteral("Own save"), 2);
        saved = false;
        // A save marked as the app's own origin still goes through while locked.
        CoreDataStack::shared().saveContext([&](bool ok) { saved = ok; }, CoreDataStack::SaveOrigin::app);
        QVERIFY(saved);

        // After the unlock the same actions work again.
        nav->onAuthButtonClicked();
        answer(true);
        // Once unlocked, the pop from the settings returns to the list and the segue pushes a new
        // screen.
        nav->popViewController();
        ScreenHarness::settle();
        QCOMPARE(harness->top(), list);
        list->performSegue(QLatin1String(MainVC::habitTabsSegue), QVariant::fromValue(habit));
        ScreenHarness::settle();
        QVERIFY(harness->top() != list);
    }

    void navigationBarTakesThePageColour()
    {
        MainNavController* nav = open(false);
        // The bar's colour comes from the named colour, with the lock off so no cover is involved.
        QCOMPARE(nav->barBackgroundColor(),
                 NamedColors::shared().color(QStringLiteral("cardLayerBelowColor")));
    }
};

QTEST_MAIN(TestPrivacyLock)
#include "tst_privacylock.moc"
