// Entry point: composes the app from its delegates and runs the event loop.
#include "AppCommandLine.h"
#include "AppDelegate.h"
#include "AppLanguage.h"
#include "DataCommands.h"
#include "DataTransfer.h"
#include "InputMethodChoice.h"
#include "LinkHandover.h"
#include "Preferences.h"
#include "SceneDelegate.h"
#include "QmlModules.h"
#include "SelfTest.h"
#include "SessionLockWatcher.h"
#include "SingleInstance.h"
#include "SystemAppearance.h"
#include "UserNotificationCenter.h"
#include "WindowActivation.h"

#include <QApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

namespace {
// However slow the desktop or systemd, the delivery itself ends after this long.
constexpr int deliveryRunLimitMs = 30000;
// After that, the run waits this long at most for a click on what it showed.
constexpr int clickWaitLimitMs = 15 * 60 * 1000;
// Notification work waits for the window's first frame, but no longer than this.
constexpr int firstFrameWaitMs = 3000;

// Started by the system wake-up while the app is closed: shows what is due and sets the next
// wake-up. It stays until what it showed is closed, clicked or the wait is over, so a click
// can still open its habit: handed on to a running app, or the app started with the link.
// A running app delivers by itself.
int deliverNotifications(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    if (SingleInstance::isRunning())
        return 0;
    // The click's label and the wake-up's description, in the app's language.
    AppLanguage::shared().apply(Preferences::appLanguage());
    UserNotificationCenter& center = UserNotificationCenter::current();
    center.setSystemWakeEnabled(true);
    LinkHandover handover;
    bool delivered = false;
    const auto quitWhenDone = [&] {
        if (delivered && center.clickableOnDesktop() == 0 && !handover.isBusy())
            QCoreApplication::quit();
    };
    QObject::connect(
        &center, &UserNotificationCenter::notificationActivated, &app,
        [&](const QUrl& link, const QString& token) { handover.open(link, token, quitWhenDone); });
    QObject::connect(&center, &UserNotificationCenter::clickableOnDesktopChanged, &app,
                     quitWhenDone);
    QObject::connect(&center, &UserNotificationCenter::deliveryFinished, &app, [&] {
        center.rearmSystemWake();
        center.whenIdle([&] {
            delivered = true;
            quitWhenDone();
            QTimer::singleShot(clickWaitLimitMs, &app, &QCoreApplication::quit);
        });
    });
    center.deliverDueNotifications(false, false);
    QTimer::singleShot(deliveryRunLimitMs, &app, [&delivered] {
        if (!delivered)
            QCoreApplication::quit();
    });
    app.exec();
    UserNotificationCenter::shutdown();
    return 0;
}

// For scripts/bench-startup.sh: prints when the first frame was swapped (microseconds since
// the epoch, taken on the render thread) and quits.
void quitAfterFirstFrame(QQuickWindow* window)
{
    if (!window) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
        return;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        static std::atomic<bool> reported = false;
        if (reported.exchange(true))
            return;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first-frame %lld\n",
                    qint64(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fflush(stdout);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}
} // namespace

int main(int argc, char* argv[])
{
    AppCommandLine::answerPrintOnlyOptions(argc, argv, BREVANT_VERSION);
    if (argc > 1 && qstrcmp(argv[argc - 1], "--deliver-notifications") == 0)
        return deliverNotifications(argc, argv);
    if (const std::optional<int> code = DataCommands::run(argc, argv, BREVANT_VERSION))
        return *code;
    const bool selfTest = argc > 1 && qstrcmp(argv[argc - 1], "--self-test") == 0;
    if (selfTest)
        SelfTest::prepareEnvironment();
    // Read before Qt starts, which may take it for a window of its own.
    const QString activationToken = SingleInstance::activationTokenFromEnvironment();
    InputMethodChoice::applyBeforeApplication(argc, argv);

    QApplication app(argc, argv);
    AppCommandLine::describe(BREVANT_VERSION);
    QApplication::setApplicationDisplayName(QStringLiteral("Brevant"));
    QApplication::setDesktopFileName(QStringLiteral("brevant"));

    AppCommandLine commandLine;
    QCommandLineParser& parser = commandLine.parser;
    const QCommandLineOption& screenshot = commandLine.screenshot;
    const QCommandLineOption& exitAfterFirstFrame = commandLine.exitAfterFirstFrame;
    parser.process(app);
    // Parsed as written, never guessed at: "habit/<id>" is not a link of ours.
    const QUrl url = parser.positionalArguments().isEmpty()
                         ? QUrl()
                         : QUrl(parser.positionalArguments().constFirst(), QUrl::StrictMode);

    const QString screenshotFile = parser.value(screenshot);
    SingleInstance instance;
    if (!selfTest && screenshotFile.isEmpty()) {
        instance.setActivationToken(activationToken);
        if (instance.forwardToRunningInstance(url))
            return 0;
        instance.listen();
    }
    SingleInstance::quitOnTerminationSignals();
    if (selfTest)
        SelfTest::install();

    QmlModules::import();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The desktop's own glyphs: crisp at the sizes the app uses, and far cheaper to make
    // for the first frame than distance fields.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
    UserNotificationCenter& notifications = UserNotificationCenter::current();
    notifications.setSystemWakeEnabled(!selfTest && screenshotFile.isEmpty());
    notifications.holdAnswers(true);
    AppDelegate appDelegate;
    SceneDelegate sceneDelegate;
    // The first views compile in the background while the store opens.
    sceneDelegate.prepareViews();
    appDelegate.didFinishLaunching();
    sceneDelegate.willConnect(url);
    // The desktop's light or dark choice, asked without waiting and followed while it runs.
    SystemAppearance appearance;
    appearance.start();
    DataTransfer::setRestoredHandler([&sceneDelegate] { sceneDelegate.followRestoredData(); });
    QObject::connect(&appDelegate, &AppDelegate::bannerRequested, &sceneDelegate,
                     &SceneDelegate::showBanner);
    notifications.setApplicationActive(app.applicationState() == Qt::ApplicationActive);
    // Scheduling every habit and the first delivery come after the first frame, never before.
    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    auto started = std::make_shared<bool>(false);
    const auto afterFirstFrame = [&notifications, firstFrame, started] {
        QObject::disconnect(*firstFrame);
        if (std::exchange(*started, true))
            return;
        notifications.holdAnswers(false);
        notifications.start();
    };
    if (QQuickWindow* window = sceneDelegate.window())
        *firstFrame = QObject::connect(window, &QQuickWindow::frameSwapped, &app, afterFirstFrame,
                                       Qt::QueuedConnection);
    QTimer::singleShot(firstFrameWaitMs, &app, afterFirstFrame);

    // Every later start, with a link or without, brings the window forward, also when the link
    // itself is not followed (a screen is open over the list).
    QObject::connect(&instance, &SingleInstance::activationRequested, &sceneDelegate,
                     [&](const QString& token) {
                         WindowActivation::bringForward(sceneDelegate.window(), token);
                     });
    QObject::connect(&instance, &SingleInstance::urlReceived, &sceneDelegate,
                     [&](const QUrl& link) { sceneDelegate.openUrlContexts({link}); });
    // A click on a goal notification is followed as a link handed over by a second start.
    QObject::connect(&appDelegate, &AppDelegate::notificationOpened, &sceneDelegate,
                     [&](const QUrl& link, const QString& token) {
                         WindowActivation::bringForward(sceneDelegate.window(), token);
                         sceneDelegate.openUrlContexts({link});
                     });
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app,
                     [&, wasActive = false](Qt::ApplicationState state) mutable {
                         notifications.setApplicationActive(state == Qt::ApplicationActive);
                         if (state == Qt::ApplicationActive) {
                             wasActive = true;
                             appDelegate.applicationDidBecomeActive();
                         } else if (wasActive) {
                             wasActive = false;
                             appDelegate.applicationWillResignActive();
                             sceneDelegate.sceneDidEnterBackground();
                         }
                     });
    // A locked session counts as leaving the foreground: the privacy lock covers the app.
    SessionLockWatcher sessionLock;
    QObject::connect(&sessionLock, &SessionLockWatcher::sessionLocked, &appDelegate,
                     &AppDelegate::applicationWillResignActive);
    // Closing the window ends the app; nothing typed in so far is lost.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &sceneDelegate,
                     &SceneDelegate::sceneDidEnterBackground);

    if (selfTest)
        SelfTest::run(sceneDelegate.window());
    if (parser.isSet(exitAfterFirstFrame))
        quitAfterFirstFrame(sceneDelegate.window());
    if (!screenshotFile.isEmpty()) {
        QTimer::singleShot(800, &app, [&] {
            QQuickWindow* window = sceneDelegate.window();
            QCoreApplication::exit(window && window->grabWindow().save(screenshotFile) ? 0 : 1);
        });
    }
    const int code = app.exec();
    // Writes what is left and sets the wake-up for the closed app; nothing reaches the
    // center after that.
    QObject::disconnect(&app, &QGuiApplication::applicationStateChanged, nullptr, nullptr);
    UserNotificationCenter::shutdown();
    return code;
}
