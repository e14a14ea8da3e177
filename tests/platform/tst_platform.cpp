#include "CrashReporter.h"
#include "Localization.h"
#include "TestEnvironment.h"

#include <QFileInfo>
#include <QTest>

class TestPlatform : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    void logStaysBoundedAndPrivate()
    {
        const QString line = QString(1000, QLatin1Char('x'));
        for (int i = 0; i < 600; ++i)
            CrashReporter::log(line);
        const QFileInfo log(CrashReporter::logFilePath());
        QVERIFY(log.exists());
        QVERIFY(log.size() <= CrashReporter::maxLogBytes);
        QVERIFY(QFileInfo(log.filePath() + QStringLiteral(".1")).size() <= CrashReporter::maxLogBytes);
        QCOMPARE(log.permissions() & 0x0077, QFile::Permissions());
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en_US" << "en" << "Summary";
        QTest::newRow("German") << "de_DE" << "de" << "Übersicht";
        QTest::newRow("no tables: English") << "ja_JP" << "en" << "Summary";
    }

    void textsFollowTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, title);
        Localization::configure(QLocale(locale));
        QCOMPARE(Localization::language(), language);
        QCOMPARE(Localization::text("title.summary"), title);
        QVERIFY(!Localization::hasText(QStringLiteral("no.such.key")));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
