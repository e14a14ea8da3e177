// Shows every screen of the app in turn, in one real window over the store the seeder filled,
// for a screen-reader driver to walk (atspi_every_screen.py). For each screen, once it has
// settled, it prints what the eye sees of its buttons and then the screen's name:
//
//   dimmed <name>      a button that looks unavailable (disabled or faded)
//   on <name>          a switch, check box or toggle that looks on
//   screen <storyboard>/<identifier>
//
// and waits for a line on standard input before the next one; "done" after the last. Ends
// when its input closes.
#include "ButtonLooks.h"
#include "Habit.h"
#include "IconProvider.h"
#include "Localization.h"
#include "ModalAccessibility.h"
#include "NamedColors.h"
#include "QmlModules.h"
#include "ScreenStates.h"
#include "SettledWindow.h"
#include "StoryboardRegistry.h"
#include "Storyboards.h"
#include "WindowShell.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QScreen>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {
// A sheet slides in in 0.3 s; a screen that is not still after this is walked as it is.
constexpr int settleDeadlineMs = 8000;
// A virtual X server without a window manager activates at once.
constexpr int activationDeadlineMs = 5000;

void say(const char* what, const QString& text = {})
{
    // One line each, whatever the text holds.
    QString line = text;
    line.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::printf(text.isNull() ? "%s\n" : "%s %s\n", what, qPrintable(line));
    std::fflush(stdout);
}

// Whether a whole line has come on standard input; false at its end.
bool readLine()
{
    char c = 0;
    while (::read(STDIN_FILENO, &c, 1) == 1)
        if (c == '\n')
            return true;
    return false;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brevant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Brevant"));
    QmlModules::import();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    Localization::configure(QLocale(QStringLiteral("en_US")));
    Storyboards::registerAll(StoryboardRegistry::shared());
    // As the app does, before the window is made.
    ModalAccessibility::install();

    const QList<Habit*> habits = Habit::fetchHabits();
    if (habits.isEmpty()) {
        std::fprintf(stderr, "the store holds no habit: seed it first\n");
        return 1;
    }
    const QList<ScreenStates::State> states = ScreenStates::all(habits.constFirst()->id());

    WindowShell shell;
    NamedColors::shared().setDark(false);
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
    engine.setInitialProperties({{QStringLiteral("shell"), QVariant::fromValue<QObject*>(&shell)},
                                 {QStringLiteral("dark"), false}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/AppWindow.qml")));
    auto* window = engine.rootObjects().isEmpty() ? nullptr
                                                  : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window) {
        std::fprintf(stderr, "the window could not be made\n");
        return 1;
    }
    window->show();
    // The pointer rests outside the window: nothing shows as hovered.
    if (QScreen* screen = window->screen())
        QCursor::setPos(screen, screen->geometry().bottomRight());
    // Active from the start, as the app in front is: the keyboard focus, and what shows with
    // it, does not arrive in the middle of a walk.
    window->requestActivate();
    QElapsedTimer activation;
    activation.start();
    while (!window->isActive() && activation.elapsed() < activationDeadlineMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    qsizetype next = 0;
    const auto showNext = [&] {
        if (next == states.size()) {
            say("done");
            shell.setRootViewController(nullptr);
            QCoreApplication::quit();
            return;
        }
        const ScreenStates::State& state = states.at(next++);
        state.show(shell);
        // Settled once the buttons look the same for a few frames running: no fade is under way.
        std::optional<ButtonLooks> last;
        const auto looksStill = [&] {
            ButtonLooks now(window);
            const bool same = last && *last == now;
            last = std::move(now);
            return same;
        };
        if (!SettledWindow::wait(window, settleDeadlineMs, looksStill))
            std::fprintf(stderr, "%s did not settle\n", qPrintable(state.label));
        const ButtonLooks looks = last ? *last : ButtonLooks(window);
        for (const QString& name : looks.dimmed())
            say("dimmed", name);
        for (const QString& name : looks.on())
            say("on", name);
        say("screen", state.label);
    };
    // Read on the event loop, so the window answers the screen reader while it waits.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        // Nothing more is read while a screen settles.
        input.setEnabled(false);
        if (!readLine()) {
            QCoreApplication::quit();
            return;
        }
        showNext();
        input.setEnabled(true);
    });
    QMetaObject::invokeMethod(&app, showNext, Qt::QueuedConnection);
    return app.exec();
}
