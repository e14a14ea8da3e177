/*
 * Runs the built executable as a child process on the same XDG folders as the test, then compares
 * the store's dump or a file's hash before and after. init gives each test a fresh TestEnvironment
 * with one saved habit and a synced preference, plus a temporary folder for archives and special
 * files. Before each child starts, the test releases its own shared stack. brevant() collects the
 * exit code and both output streams. The tests cover --import on paths that are not regular files,
 * --export onto the app's own files, how habit names are escaped in the import question, and yes
 * words in several locales.
 */
#include "AppDataArchive.h"
#include "CoreDataStack.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "StoreFixture.h"
#include "StoreProbe.h"
#include "TestEnvironment.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The command line's --import and --export, run as the user runs them: a refusal comes at
// once with its reason, and the file's habit names reach the terminal only as plain text.
class TestDataCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Holds archives and the fifo. Reset before env in cleanup.
    std::unique_ptr<QTemporaryDir> files;

    // exitCode stays -1 when the child did not start, had to be killed after the time limit, or
    // crashed.
    struct Run {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    // The app's own executable on the same folders, in English unless told, answering `input`.
    static Run brevant(const QStringList& arguments, const QByteArray& input = {},
                       const QString& locale = QStringLiteral("C.UTF-8"))
    {
        // LANGUAGE is emptied so that only LC_ALL picks the language. The default C.UTF-8 gives
        // English.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LANGUAGE"), QString());
        environment.insert(QStringLiteral("LC_ALL"), locale);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(BREVANT_EXECUTABLE), arguments);
        Run run;
        // Returned with exit code -1 and no output.
        if (!process.waitForStarted(10000))
            return run;
        // Closing the write channel gives the child end-of-file after the answer. The "Brazilian
        // nothing" row sends only a newline.
        process.write(input);
        process.closeWriteChannel();
        // A generous bound only against a hang; a refusal takes no measurable time.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        // A crash reports -1 rather than whatever exit code Qt holds.
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    // Saves at once, so the child finds the habit in the store file.
    static void addHabit(const QString& name, int position)
    {
        StoreFixture::habit(CoreDataStack::shared().context(), name, position);
        CoreDataStack::shared().saveContext();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        files = std::make_unique<QTemporaryDir>();
        addHabit(QStringLiteral("Smoking"), 0);
        Preferences::setSummaryTitle(QStringLiteral("Mine"));
        // Makes sure the summary title is on disk before any child reads it.
        QVERIFY(PreferenceStore::suite().sync());
    }
    void cleanup()
    {
        files.reset();
        env.reset();
    }

    void importRefusesSpecialFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("device") << QStringLiteral("device");
    }
    void importRefusesSpecialFiles()
    {
        QFETCH(QString, kind);
        // The fifo's path. The folder and device rows replace it below.
        QString path = files->filePath(QStringLiteral("pipe.brevant"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            path = files->path();
        else
            path = QStringLiteral("/dev/zero");
        const QString before = StoreProbe(env->storePath()).dump();
        // Releases the test's shared stack before the child opens the same store.
        CoreDataStack::resetSharedForTesting();
        // --yes skips the question, so the refusal can only come from the file type check.
        const Run run = brevant({QStringLiteral("--import"), path, QStringLiteral("--yes")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("is not a regular file"), run.err.constData());
        QVERIFY(run.err.contains("Nothing was changed."));
        // The whole store dump must be identical, not just the habit count.
        QCOMPARE(StoreProbe(env->storePath()).dump(), before);
    }

    void exportRefusesTheLiveFiles_data()
    {
        QTest::addColumn<bool>("store");
        QTest::newRow("preferences") << false;
        QTest::newRow("store") << true;
    }
    void exportRefusesTheLiveFiles()
    {
        QFETCH(bool, store);
        const QString target = store ? env->storePath() : PreferenceStore::suite().filePath();
        CoreDataStack::resetSharedForTesting();
        // Taken after the stack is released, so the hash is of what the child sees.
        const QByteArray before = StoreProbe::fileHash(target);
        const Run run = brevant({QStringLiteral("--export"), target});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Brevant keeps its own data in"), run.err.constData());
        QCOMPARE(StoreProbe::fileHash(target), before);
        // After a relaunch the preference must still read back, so the suite's file was neither
        // replaced nor damaged.
        TestEnvironment::relaunch();
        QCOMPARE(Preferences::summaryTitle(), QStringLiteral("Mine"));
    }

    void importShowsNamesAsPlainText()
    {
        // The names carry control characters, a text direction character and 200 letters, and each
        // is exported into the archive below.
        addHabit(QStringLiteral("Erase\x1b[2K\rline"), 1);
        addHabit(QStringLiteral("Title\x1b]0;owned\x07"), 2);
        addHabit(QStringLiteral("abc\u202Egpj"), 3);
        addHabit(QString(200, u'L'), 4);
        const QString file = files->filePath(QStringLiteral("names.brevant"));
        Error error;
        QVERIFY(AppDataArchive::exportTo(file, &error));
        CoreDataStack::resetSharedForTesting();
        // Answering "n" declines the restore, so the exit code is 1 and the store keeps its data.
        const Run run = brevant({QStringLiteral("--import"), file}, "n\n");
        QCOMPARE(run.exitCode, 1);
        const QByteArray shown = run.out + run.err;
        // No raw escape, bell or carriage return byte may reach either stream.
        for (const char control : {'\x1b', '\x07', '\r'})
            QVERIFY2(!shown.contains(control), shown.toHex().constData());
        QVERIFY(!shown.contains("\u202E"));
        QVERIFY(shown.contains("Erase\\x1b[2K\\x0dline"));
        QVERIFY(shown.contains("Title\\x1b]0;owned\\x07"));
        QVERIFY(shown.contains("abc\\u202egpj"));
        // Long names are cut to 60 characters plus an ellipsis, so 61 letters in a row must never
        // appear.
        QVERIFY(shown.contains(QString(60, u'L').append(QStringLiteral("…")).toUtf8()));
        QVERIFY(!shown.contains(QByteArray(61, 'L')));
        QVERIFY(shown.contains("Nothing was changed."));
    }

    // The question names the language's own yes, and that word, its letter or the English
    // one restores; anything else keeps the data.
    void importAsksInTheLanguage_data()
    {
        // prompt is the yes/no hint the question must contain. restores says whether the answer
        // leads to a restore.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QByteArray>("prompt");
        QTest::addColumn<bool>("restores");
        QTest::newRow("English y") << "en_US.UTF-8" << QByteArray("y") << QByteArray("[y/N]") << true;
        QTest::newRow("English no") << "en_US.UTF-8" << QByteArray("n") << QByteArray("[y/N]") << false;
        QTest::newRow("German ja") << "de_DE.UTF-8" << QByteArray("Ja") << QByteArray("[j/N]") << true;
        QTest::newRow("French o") << "fr_FR.UTF-8" << QByteArray("o") << QByteArray("[o/N]") << true;
        QTest::newRow("French oui") << "fr_FR.UTF-8" << QByteArray("oui") << QByteArray("[o/N]") << true;
        QTest::newRow("French y") << "fr_FR.UTF-8" << QByteArray("y") << QByteArray("[o/N]") << true;
        QTest::newRow("French non") << "fr_FR.UTF-8" << QByteArray("non") << QByteArray("[o/N]") << false;
        QTest::newRow("Spanish sí") << "es_ES.UTF-8" << QByteArray("sí") << QByteArray("[s/N]") << true;
        QTest::newRow("Spanish s") << "es_ES.UTF-8" << QByteArray("s") << QByteArray("[s/N]") << true;
        QTest::newRow("Italian sì") << "it_IT.UTF-8" << QByteArray("sì") << QByteArray("[s/N]") << true;
        QTest::newRow("Brazilian sim") << "pt_BR.UTF-8" << QByteArray("sim") << QByteArray("[s/N]") << true;
        QTest::newRow("Brazilian nothing") << "pt_BR.UTF-8" << QByteArray() << QByteArray("[s/N]") << false;
        // "j" is German's letter, not yes in French.
        QTest::newRow("French j") << "fr_FR.UTF-8" << QByteArray("j") << QByteArray("[o/N]") << false;
    }
    // The archive is exported before "Scrolling" is added, so a restore removes it and changes the
    // dump. For example, French "o" shows "[o/N]", exits with 0 and changes the dump.
    void importAsksInTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, answer);
        QFETCH(QByteArray, prompt);
        QFETCH(bool, restores);
        const QString file = files->filePath(QStringLiteral("one.brevant"));
        Error error;
        QVERIFY(AppDataArchive::exportTo(file, &error));
        addHabit(QStringLiteral("Scrolling"), 1);
        const QString before = StoreProbe(env->storePath()).dump();
        CoreDataStack::resetSharedForTesting();
        // The answer is sent with a newline, as a line typed at the terminal.
        const Run run = brevant({QStringLiteral("--import"), file}, answer + '\n', locale);
        QVERIFY2(run.out.contains(prompt), run.out.constData());
        QCOMPARE(run.exitCode, restores ? 0 : 1);
        QCOMPARE(StoreProbe(env->storePath()).dump() != before, restores);
    }
};

// No GUI application object, since these tests only run the child and read files.
QTEST_GUILESS_MAIN(TestDataCommands)
#include "tst_datacommands.moc"
