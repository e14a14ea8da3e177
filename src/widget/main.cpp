// The widget program: one habit of the shared store, live on the desktop, in a small window of
// its own. Each widget has an identity (a UUID) that keys its settings and autostart entry.
#include "AppGroup.h"
#include "AppLanguage.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "HabitTiming.h"
#include "IconProvider.h"
#include "InputMethodChoice.h"
#include "NamedColors.h"
#include "PreferenceStore.h"
#include "SystemAppearance.h"
#include "Preferences.h"
#include "PrintOnlyOptions.h"
#include "WidgetAutostart.h"
#include "WidgetController.h"
#include "WidgetSettings.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {
// Prints what the widget shows after every reload, for tests that drive the app beside it.
void dumpStates(WidgetController& controller)
{
    const auto print = [&controller] {
        const QByteArray title = controller.cell()->title().toUtf8();
        std::printf("state %s|%lld\n", controller.hasHabit() ? title.constData() : "",
                    controller.hasHabit() ? controller.shownStart().toSecsSinceEpoch() : 0LL);
        std::fflush(stdout);
    };
    QObject::connect(&controller, &WidgetController::stateChanged, &controller, print);
}
// For the screenshot gallery: a picture of the widget (or of its configuration list) once
// it has drawn, then quits.
void grabAndQuit(QQuickWindow* window, const QString& path, bool configuration = false)
{
    QTimer::singleShot(configuration ? 0 : 600, window, [window, path, configuration] {
        QQuickWindow* target = window;
        if (configuration) {
            QMetaObject::invokeMethod(window, "openConfiguration", Q_ARG(QVariant, 0),
                                      Q_ARG(QVariant, 0));
            target = window->property("configurationWindow").value<QQuickWindow*>();
        }
        QTimer::singleShot(configuration ? 600 : 0, window, [target, path] {
            const bool saved = target && target->grabWindow().save(path);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    });
}

// The program's options, as --help lists them.
struct Options {
    QCommandLineParser parser;
    const QCommandLineOption widget{QStringLiteral("widget-id"),
                                    QStringLiteral("The widget to show (a UUID)."),
                                    QStringLiteral("id")};
    const QCommandLineOption dump{QStringLiteral("dump-state"),
                                  QStringLiteral("Print what is shown after every reload.")};
    const QCommandLineOption grab{QStringLiteral("grab"),
                                  QStringLiteral("Save a picture of the widget and quit."),
                                  QStringLiteral("png")};
    const QCommandLineOption grabConfiguration{
        QStringLiteral("grab-configuration"),
        QStringLiteral("Save a picture of the configuration list and quit."), QStringLiteral("png")};

    Options()
    {
        parser.addOptions({widget, dump, grab, grabConfiguration});
        parser.addHelpOption();
        parser.addVersionOption();
    }
};

// The app's name, which keys the shared settings, and the version.
void describe()
{
    QCoreApplication::setApplicationName(QStringLiteral("brevant"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BREVANT_VERSION));
}
} // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer without a display; processing them ends the program.
    if (PrintOnlyOptions::requested(argc, argv)) {
        QCoreApplication app(argc, argv);
        // Nothing is read here: --version names the program itself.
        QCoreApplication::setApplicationName(QStringLiteral("brevant-widget"));
        QCoreApplication::setApplicationVersion(QStringLiteral(BREVANT_VERSION));
        Options().parser.process(app);
    }
    InputMethodChoice::applyBeforeApplication(argc, argv);
    // A 170-pixel card redrawn once a second needs no GPU; the software renderer keeps the
    // program small.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    describe();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Brevant"));
    QGuiApplication::setDesktopFileName(QStringLiteral("brevant-widget"));
    QGuiApplication::setQuitOnLastWindowClosed(false);

    Options options;
    QCommandLineParser& parser = options.parser;
    const QCommandLineOption& widgetOption = options.widget;
    const QCommandLineOption& dumpOption = options.dump;
    const QCommandLineOption& grabOption = options.grab;
    const QCommandLineOption& grabConfigurationOption = options.grabConfiguration;
    parser.process(app);

    // The app's container, shared preferences, store and log are only read here, never created
    // or changed.
    AppGroup::setReadOnly(true);
    PreferenceStore::setReadOnly(true);
    CoreDataStack::setReadOnly(true);
    CrashReporter::setWritesLogFile(false);
    // The language chosen in the app, else the system's.
    AppLanguage::shared().apply(Preferences::appLanguage());
    // The desktop's light or dark choice, followed while the widget runs.
    SystemAppearance appearance;
    appearance.start();

    QUuid widgetId;
    if (parser.isSet(widgetOption)) {
        widgetId = QUuid::fromString(parser.value(widgetOption));
        if (widgetId.isNull()) {
            std::fprintf(stderr, "brevant-widget: --widget-id takes a UUID\n");
            return 2;
        }
    } else {
        // Started from the menu: a new widget, which comes back at every login until removed.
        widgetId = QUuid::createUuid();
        if (!WidgetAutostart::install(widgetId, QCoreApplication::applicationFilePath()))
            qWarning("The widget's autostart entry could not be written.");
    }

    WidgetSettings settings(widgetId);
    WidgetController controller(widgetId, settings);
    if (parser.isSet(dumpOption))
        dumpStates(controller);
    controller.reload();

    QQmlApplicationEngine engine;
    engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
    engine.setInitialProperties({{QStringLiteral("controller"), QVariant::fromValue(&controller)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Widget/WidgetView.qml")));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    // Where the display server lets a window choose its place (X11), it stands where it was
    // left; Wayland places it itself.
    if (const std::optional<QPoint> position = settings.position())
        window->setPosition(*position);
    window->show();
    if (parser.isSet(grabOption))
        grabAndQuit(window, parser.value(grabOption));
    else if (parser.isSet(grabConfigurationOption))
        grabAndQuit(window, parser.value(grabConfigurationOption), true);
    return app.exec();
}
