/*
 * Checks four platform behaviours: the crash log stays within its size bound and is owner-only,
 * and the preference directory ends up 0700 whether it is new or was left at 0755. It also checks
 * that files and folders the app creates stay owner-only with the umask cleared, and that a locale
 * picks the expected language tables. Each test function and data row runs against a fresh
 * TestEnvironment, made in init and destroyed in cleanup.
 */
#include "AppGroup.h"
#include "CrashReporter.h"
#include "Localization.h"
#include "PreferenceStore.h"
#include "TestEnvironment.h"
#include "WidgetCenter.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>

class TestPlatform : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void logStaysBoundedAndPrivate()
    {
        const QString line = QString(1000, QLatin1Char('x'));
        // 600 lines of 1000 characters, about 600 000 bytes before line ends. Both the current log
        // and its ".1" sibling are then checked against maxLogBytes.
        for (int i = 0; i < 600; ++i)
            CrashReporter::log(line);
        const QFileInfo log(CrashReporter::logFilePath());
        QVERIFY(log.exists());
        QVERIFY(log.size() <= CrashReporter::maxLogBytes);
        // QFileInfo reports size 0 for a missing file, so this check also holds when no ".1" file
        // was written.
        QVERIFY(QFileInfo(log.filePath() + QStringLiteral(".1")).size() <= CrashReporter::maxLogBytes);
        // 0x0077 covers every group and other bit of QFile::Permissions, so any access beyond the
        // owner fails this comparison.
        QCOMPARE(log.permissions() & 0x0077, QFile::Permissions());
    }

    void preferenceDirectoryIsPrivate_data()
    {
        QTest::addColumn<bool>("leftOpen");
        QTest::newRow("made now") << false;
        QTest::newRow("left open by an older version") << true;
    }

    void preferenceDirectoryIsPrivate()
    {
        QFETCH(bool, leftOpen);
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // Guards the chmod below, so it only ever touches a directory inside the test environment.
        QVERIFY(dir.startsWith(env->configHome()));
        if (leftOpen) {
            QVERIFY(QDir().mkpath(dir));
            // 0755 stands for a directory that already exists and is readable by everyone; the
            // store must tighten it, not only create it private.
            QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0755) == 0);
        }
        // With nothing masked, whatever mode the code asks for is what the directory gets.
        const mode_t oldMask = ::umask(0);
        PreferenceStore::standard().setValue(QStringLiteral("appOpenCount"), 1);
        ::umask(oldMask);
        struct stat info = {};
        QVERIFY(::stat(QFile::encodeName(dir).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
    }

    // Whatever the umask, what the app writes beside its store is the user's alone, and so is
    // every folder it makes on the way.
    void filesAndFoldersAreMadePrivate()
    {
        // With umask 0, any mode wider than 0600 or 0700 that the code asks for shows up unmasked.
        const mode_t oldMask = ::umask(0);
        // Writes the request file that is checked below.
        WidgetCenter::shared().reloadAllTimelines();
        const QString nested = env->dataHome() + QStringLiteral("/made/on/the/way");
        const bool made = AppGroup::makePrivatePath(nested);
        ::umask(oldMask);
        QVERIFY(made);
        const auto mode = [](const QString& path) {
            struct stat info = {};
            // A failed stat yields 0, which fails the comparisons instead of aborting the lambda.
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : mode_t(0);
        };
        QCOMPARE(mode(WidgetCenter::requestFilePath()), mode_t(0600));
        QCOMPARE(mode(AppGroup::containerPath()), mode_t(0700));
        // Walks from the leaf up one parent at a time and stops at dataHome, so the four folders
        // "way", "the", "on" and "made" are each checked; dataHome itself is not.
        for (QString path = nested; path != env->dataHome(); path = QFileInfo(path).absolutePath())
            QCOMPARE(mode(path), mode_t(0700));
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en_US" << "en" << "Summary";
        QTest::newRow("German") << "de_DE" << "de" << "Übersicht";
        QTest::newRow("French") << "fr_CA" << "fr" << "Résumé";
        QTest::newRow("Spanish") << "es_MX" << "es" << "Resumen";
        QTest::newRow("Italian") << "it_IT" << "it" << "Riepilogo";
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "pt_BR" << "Resumo";
        // Portuguese elsewhere reads the Brazilian tables rather than English.
        QTest::newRow("European Portuguese") << "pt_PT" << "pt_BR" << "Resumo";
        // A locale with no tables of its own falls back to English.
        QTest::newRow("no tables: English") << "ja_JP" << "en" << "Summary";
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, title);
        // configure must run before language() and text() are read, because both follow the
        // configured locale.
        Localization::configure(QLocale(locale));
        QCOMPARE(Localization::language(), language);
        QCOMPARE(Localization::text("title.summary"), title);
        // An unknown key is absent in every language, including the fallback.
        QVERIFY(!Localization::hasText(QStringLiteral("no.such.key")));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
