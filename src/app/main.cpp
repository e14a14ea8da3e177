// Entry point: composes the app from its delegates and runs the event loop.
#include "AppDelegate.h"
#include "DataCommands.h"
#include "DataTransfer.h"
#include "SceneDelegate.h"
#include "QmlModules.h"
#include "SelfTest.h"
#include "SessionLockWatcher.h"
#include "SingleInstance.h"
#include "SystemAppearance.h"
#include "UserNotificationCenter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

namespace {
// However slow the desktop or systemd, the delivery run ends after this long.
constexpr int deliveryRunLimitMs = 30000;
// Notification work waits for the window's first frame, but no longer than this.
constexpr int firstFrameWaitMs = 3000;

// Started by a systemd user timer while the app is closed: shows what is due, sets the next
// wake-up and quits. A running app delivers by itself.
int deliverNotifications(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    if (SingleInstance::isRunning())
        return 0;
    UserNotificationCenter& center = UserNotificationCenter::current();
    center.setSystemWakeEnabled(true);
    QObject::connect(&center, &UserNotificationCenter::deliveryFinished, &app, [&center] {
        center.rearmSystemWake();
        center.whenIdle([] { QCoreApplication::quit(); });
    });
    center.deliverDueNotifications(false, false);
    QTimer::singleShot(deliveryRunLimitMs, &app, &QCoreApplication::quit);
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
    if (argc > 1 && qstrcmp(argv[argc - 1], "--deliver-notifications") == 0)
        return deliverNotifications(argc, argv);
    if (const std::optional<int> code = DataCommands::run(argc, argv, BREVANT_VERSION))
        return *code;
    const bool selfTest = argc > 1 && qstrcmp(argv[argc - 1], "--self-test") == 0;
    if (selfTest)
        SelfTest::prepareEnvironment();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brevant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brevant"));
    QApplication::setApplicationVersion(QStringLiteral(BREVANT_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("brevant"));

    QCommandLineParser parser;
    parser.addOption({QStringLiteral("self-test"), QStringLiteral("Load the UI once and quit.")});
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Save a picture of the window and quit."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.addOption({QStringLiteral("deliver-notifications"),
                      QStringLiteral("Show due notifications and quit (used by the system timer).")});
    const QCommandLineOption exitAfterFirstFrame(
        QStringLiteral("exit-after-first-frame"),
        QStringLiteral("Print when the first frame was on screen and quit (start-up benchmark)."));
    parser.addOption(exitAfterFirstFrame);
    // Handled before the window exists; listed here for --help.
    parser.addOption({QStringLiteral("export"), QStringLiteral("Export all data to a file and quit."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("import"),
                      QStringLiteral("Restore all data from an exported file (asks first) and quit."),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("yes"), QStringLiteral("Restore without asking.")});
    parser.addPositionalArgument(QStringLiteral("url"), QStringLiteral("A brevant:// link."));
    parser.addHelpOption();
    parser.process(app);
    // Parsed as written, never guessed at: "habit/<id>" is not a link of ours.
    const QUrl url = parser.positionalArguments().isEmpty()
                         ? QUrl()
                         : QUrl(parser.positionalArguments().constFirst(), QUrl::StrictMode);

    const QString screenshotFile = parser.value(screenshot);
    SingleInstance instance;
    if (!selfTest && screenshotFile.isEmpty()) {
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

    const auto comeForward = [&] {
        if (QQuickWindow* window = sceneDelegate.window()) {
            // Out of the task bar, but a maximised window stays maximised (show() would not).
            window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
            window->setVisible(true);
            window->raise();
            window->requestActivate();
        }
    };
    // A link from the widget or the desktop brings the window forward even when the link
    // itself is not followed (a screen is open over the list).
    QObject::connect(&instance, &SingleInstance::urlReceived, &sceneDelegate,
                     [&, comeForward](const QUrl& link) {
                         comeForward();
                         sceneDelegate.openUrlContexts({link});
                     });
    QObject::connect(&instance, &SingleInstance::activationRequested, &sceneDelegate, comeForward);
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
