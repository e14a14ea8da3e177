/*
 * Runs the app and its widget as separate processes on Qt's Wayland platform under a headless
 * weston started by the test. initTestCase makes a private XDG tree in a temporary directory,
 * seeds a store into it with a helper program, starts weston on a named socket and waits for that
 * socket; cleanupTestCase stops weston. run() starts a program with the environment built by
 * environment() and collects its exit state and output. Each test then requires a normal exit with
 * code 0, an empty standard error, and a picture containing pixels close to the seeded habit's
 * card colour.
 */
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <sys/stat.h>

namespace {
// The habit colour the seeded habit's card is drawn in (light).
const QColor cardColor(0xFC, 0x5C, 0x65);

// Counts the pixels whose red, green and blue each differ from the colour by less than 8; for
// (252, 92, 101) a pixel (245, 99, 108) counts and (244, 92, 101) does not.
int pixelsNear(const QImage& image, const QColor& color)
{
    int count = 0;
    // Converting to RGB32 lets each scan line be read as an array of QRgb whatever format the file
    // was loaded in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (qAbs(qRed(line[x]) - color.red()) < 8 &&
                qAbs(qGreen(line[x]) - color.green()) < 8 &&
                qAbs(qBlue(line[x]) - color.blue()) < 8)
                ++count;
    }
    return count;
}
} // namespace

// Both programs on Qt's own Wayland platform, as on most desktops now, under a headless
// compositor of the test's own (weston): each shows what it should, prints no warning, and the
// app does not crash on a compositor that offers text input but has no seat.
class TestWayland : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QProcess compositor;
    // The same name is given to weston's --socket and to the programs' WAYLAND_DISPLAY.
    const QString socketName = QStringLiteral("brevant-test");

    QString path(const QString& name) const { return dir.filePath(name); }

    // The programs' environment: the test's compositor and a seeded store, nothing of the
    // desktop the test runs on, and no input method chosen.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_SOCKET", "QT_IM_MODULE", "XDG_SESSION_TYPE",
                                 "DBUS_SESSION_BUS_ADDRESS", "XDG_ACTIVATION_TOKEN"})
            environment.remove(QString::fromLatin1(name));
        // The programs are forced onto Wayland, and WAYLAND_DISPLAY names the socket weston
        // creates in XDG_RUNTIME_DIR, the runtime folder here.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        environment.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        // A fixed language and locale keep the programs' text and formatting independent of the
        // machine running the test.
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        return environment;
    }

    // finished stays false and exitCode stays -1 when the process did not start, hung and was
    // killed, or crashed.
    struct Run {
        bool finished = false;
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    Run run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        Run result;
        // A generous bound only against a hang; both quit once they have drawn.
        if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
            // The output of a killed process is still read below, so a hang reports what was
            // printed before it.
            process.kill();
            process.waitForFinished();
        } else {
            // A crash gives CrashExit, which leaves finished false even though an exit code is
            // read.
            result.finished = process.exitStatus() == QProcess::NormalExit;
            result.exitCode = process.exitCode();
        }
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

  private slots:
    void initTestCase()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        // The whole test case is skipped, not failed, where weston cannot be found.
        if (weston.isEmpty())
            QSKIP("weston is not installed (scripts/install-deps.sh installs it)");
        QVERIFY(dir.isValid());
        for (const char* name : {"runtime", "data", "config", "cache", "home"})
            QVERIFY(QDir().mkpath(path(QString::fromLatin1(name))));
        // The XDG base directory rules require the runtime directory to be private to its owner,
        // hence mode 0700.
        QVERIFY(::chmod(QFile::encodeName(path(QStringLiteral("runtime"))).constData(), 0700) == 0);

        QProcess seeder;
        // The seeder is given the same data and config folders the programs get later, so they
        // read the seeded store.
        seeder.start(QStringLiteral(BREVANT_SEED_STORE),
                     {path(QStringLiteral("data")), path(QStringLiteral("config"))});
        QVERIFY(seeder.waitForFinished(60000));
        QCOMPARE(seeder.exitCode(), 0);

        // Headless: no output device and no input device, so also no seat.
        QProcessEnvironment compositorEnvironment = environment();
        // The compositor gets the programs' environment minus WAYLAND_DISPLAY; its own socket is
        // named through --socket.
        compositorEnvironment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        compositor.setProcessEnvironment(compositorEnvironment);
        // weston's errors reach the test's output, while its standard output is discarded.
        compositor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        compositor.setStandardOutputFile(QProcess::nullDevice());
        compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                                  QStringLiteral("--socket=") + socketName,
                                  QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
                                  QStringLiteral("--log=") + path(QStringLiteral("weston.log"))});
        QVERIFY(compositor.waitForStarted(10000));
        const QString socket = path(QStringLiteral("runtime/")) + socketName;
        // Waits up to 30 seconds for the socket file, or stops early if weston has already exited.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo::exists(socket) || compositor.state() == QProcess::NotRunning, 30000);
        QVERIFY2(compositor.state() == QProcess::Running, "weston ended at start");
    }

    void cleanupTestCase()
    {
        // Nothing to stop when weston never ran or has exited on its own.
        if (compositor.state() == QProcess::NotRunning)
            return;
        compositor.terminate();
        if (!compositor.waitForFinished(10000)) {
            compositor.kill();
            compositor.waitForFinished();
        }
    }

    // Without an input method configured, as on most desktops.
    void appShowsItsHabitList()
    {
        const QString picture = path(QStringLiteral("app.png"));
        const Run app =
            run(QStringLiteral(BREVANT_EXECUTABLE), {QStringLiteral("--screenshot"), picture});
        QVERIFY2(app.finished, "the app crashed or hung: " + app.err);
        // Any output on standard error, warnings included, fails the test.
        QVERIFY2(app.err.isEmpty(), app.err.constData());
        QCOMPARE(app.exitCode, 0);
        // The check below needs more than four times the picture's width in card-coloured pixels,
        // e.g. over 1600 for a 400-pixel-wide shot.
        const QImage image(picture);
        QVERIFY(!image.isNull());
        // The habit's card: a band of its colour across the list.
        QVERIFY2(pixelsNear(image, cardColor) > image.width() * 4,
                 qPrintable(QStringLiteral("no habit card in %1").arg(picture)));
    }

    void widgetShowsItsHabit()
    {
        const QString picture = path(QStringLiteral("widget.png"));
        // A fresh identifier is used for the widget on every run.
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const Run widget = run(QStringLiteral(BREVANT_WIDGET_EXECUTABLE),
                               {QStringLiteral("--widget-id"), id, QStringLiteral("--dump-state"),
                                QStringLiteral("--grab"), picture});
        QVERIFY2(widget.finished, "the widget crashed or hung: " + widget.err);
        QVERIFY2(widget.err.isEmpty(), widget.err.constData());
        QCOMPARE(widget.exitCode, 0);
        // The dumped state must name the seeded store's habit, "Smoking".
        QVERIFY2(widget.out.contains("state Smoking|"), widget.out.constData());
        const QImage image(picture);
        QVERIFY(!image.isNull());
        // A single pixel of the card colour is enough for the widget, where the app needed a whole
        // band.
        QVERIFY2(pixelsNear(image, cardColor) > 0,
                 qPrintable(QStringLiteral("nothing of the habit's colour in %1").arg(picture)));
    }
};

// The test process itself needs no windowing system; the windows belong to the child processes.
QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
