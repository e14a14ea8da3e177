/*
 * Runs each built program as a child process with every display variable removed, and checks that
 * --version, --help and their variants print the expected text. The data function pairs each
 * program and argument list with fragments that must appear on standard output. The test function
 * starts the process, then requires empty standard error, a normal exit with code 0, and every
 * fragment in the output. The executable paths and the version come from compile-time macros.
 * QTEST_GUILESS_MAIN keeps the test itself free of any display as well.
 */
#include <QProcess>
#include <QTest>

// --help and --version of both programs, as run over SSH or in a script: no display at all,
// and yet they answer at once, as every command-line program does.
class TestPrintOptions : public QObject {
    Q_OBJECT

  private slots:
    void answerWithoutADisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("printed");
        // String macros supplied by the build, so the rows follow whichever executables and
        // version are built.
        const QString app = QStringLiteral(BREVANT_EXECUTABLE);
        const QString widget = QStringLiteral(BREVANT_WIDGET_EXECUTABLE);
        const QString version = QStringLiteral(BREVANT_VERSION);
        QTest::newRow("app --version")
            << app << QStringList{"--version"} << QStringList{"brevant " + version};
        QTest::newRow("app -v") << app << QStringList{"-v"} << QStringList{"brevant " + version};
        QTest::newRow("app --help") << app << QStringList{"--help"}
                                    << QStringList{"--export <file>", "--import <file>", "url"};
        // Help must still win after a positional link or beside --export and its file, whatever
        // the order.
        QTest::newRow("app -h after a link")
            << app << QStringList{"brevant://habit/x", "-h"} << QStringList{"--export <file>"};
        QTest::newRow("app --help-all")
            << app << QStringList{"--help-all"} << QStringList{"--export <file>"};
        QTest::newRow("app --help beside --export")
            << app << QStringList{"--export", "out.brevant", "--help"}
            << QStringList{"--export <file>"};
        QTest::newRow("widget --version")
            << widget << QStringList{"--version"} << QStringList{"brevant-widget " + version};
        QTest::newRow("widget --help")
            << widget << QStringList{"--help"} << QStringList{"--widget-id <id>", "--version"};
    }

    void answerWithoutADisplay()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, printed);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the child has no platform plugin choice and no display to reach,
        // as over SSH.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                 "XDG_SESSION_TYPE"})
            environment.remove(QString::fromLatin1(name));
        // A fixed English UTF-8 locale, so the fragments compare against untranslated text.
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        QVERIFY(process.waitForStarted(10000));
        // A generous bound only against a hang.
        QVERIFY(process.waitForFinished(60000));
        const QByteArray err = process.readAllStandardError();
        // Standard error must be empty; its contents become the failure message.
        QVERIFY2(err.isEmpty(), err.constData());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        for (const QString& part : printed)
            QVERIFY2(out.contains(part), qPrintable(part + QStringLiteral(" is not in: ") + out));
    }
};

QTEST_GUILESS_MAIN(TestPrintOptions)
#include "tst_printoptions.moc"
