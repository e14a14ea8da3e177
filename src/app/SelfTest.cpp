/*
 * Runs the UI under a throw-away home and turns any QML warning into exit status 1.
 * prepareEnvironment points the XDG directories into a temporary directory. install chains a
 * message handler that collects QML warnings into a file-wide list. run schedules timed steps on
 * the window that end in finish, which prints that list and a verdict.
 */
#include "SelfTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {
QStringList collected;
QtMessageHandler previous = nullptr;
// Kept until the process ends, since QTemporaryDir deletes its directory when it is destroyed.
std::unique_ptr<QTemporaryDir> sandbox;

// QML reports its problems under the "qml" and "js" categories or with a .qml location.
bool isQmlMessage(const QMessageLogContext& context, const QString& message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    return category.startsWith(QLatin1String("qml")) || category == QLatin1String("js") ||
           message.contains(QLatin1String(".qml")) ||
           QString::fromLatin1(context.file ? context.file : "").endsWith(QLatin1String(".qml"));
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and info lines never count, while QML warnings, criticals and fatals do. Every message
    // is still passed on, so the normal output stays.
    if (type != QtDebugMsg && type != QtInfoMsg && isQmlMessage(context, message))
        collected << message;
    if (previous)
        previous(type, context, message);
}
} // namespace

void SelfTest::prepareEnvironment()
{
    sandbox = std::make_unique<QTemporaryDir>();
    const QByteArray root = QFile::encodeName(sandbox->path());
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    // The XDG base directory rules want the runtime directory to exist and to be reachable by its
    // owner only.
    QDir().mkpath(QString::fromLocal8Bit(root + "/runtime"));
    QFile::setPermissions(QString::fromLocal8Bit(root + "/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void SelfTest::install()
{
    previous = qInstallMessageHandler(handler);
}

void SelfTest::run(QQuickWindow* window)
{
    if (!window) {
        // Deferred by one event-loop turn, because QCoreApplication::exit does nothing before exec
        // has started.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(finish(false)); });
        return;
    }
    // Each step gets its own frames, so layouts settle and any binding loop shows.
    const QList<QSize> sizes{{280, 560}, {1024, 768}, {390, 844}};
    QPointer<QQuickWindow> guarded(window);
    QTimer::singleShot(300, window, [guarded] { guarded->setProperty("storeUnavailable", true); });
    // Timeline in milliseconds: the store error at 300, the three sizes at 400, 550 and 700, the
    // onboarding presses at 850, the sizes again at 1350, 1500 and 1650, and the end at 1800.
    int at = 400;
    for (const QSize& size : sizes) {
        QTimer::singleShot(at, window, [guarded, size] { guarded->resize(size); });
        at += 150;
    }
    // A fresh start shows the onboarding: it is pressed through, and the habit list it fades
    // to goes through the same sizes.
    QTimer::singleShot(at, window, [guarded] {
        const auto* shell = guarded->property("shell").value<QObject*>();
        // At most eight presses, stopping once the shell's root is missing or no longer an
        // OnboardingView.
        for (int press = 0; shell && press < 8; ++press) {
            auto* root = shell->property("rootViewController").value<QObject*>();
            if (!root || !root->inherits("OnboardingView"))
                break;
            QMetaObject::invokeMethod(root, "onButtonPressed");
        }
    });
    at += 500;
    for (const QSize& size : sizes) {
        QTimer::singleShot(at, window, [guarded, size] { guarded->resize(size); });
        at += 150;
    }
    // Tied to qApp rather than the window, so the verdict still comes if the window is gone. Then
    // guarded is null and the run fails.
    QTimer::singleShot(at, qApp, [guarded] { QCoreApplication::exit(finish(!guarded.isNull())); });
}

int SelfTest::finish(bool windowShown)
{
    if (!windowShown)
        collected << QStringLiteral("The window was not created");
    for (const QString& warning : std::as_const(collected))
        std::fprintf(stderr, "self-test: %s\n", qPrintable(warning));
    std::fprintf(stderr, "self-test: %s\n", collected.isEmpty() ? "passed" : "failed");
    return collected.isEmpty() ? 0 : 1;
}
