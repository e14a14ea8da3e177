/*
 * Tests Preferences, which reads and writes through PreferenceStore's two stores: `standard` and
 * the shared `suite`. The tests cover fresh-install defaults, how the currency is chosen, storing
 * and removing dates, the one-time migration from `standard` into `suite`, skipping rewrites of
 * unchanged values, read-only mode and a damaged suite file. Each test gets its own
 * TestEnvironment from init. Tests call `TestEnvironment::relaunch` between writing and reading,
 * so what is read back must come from what the stores kept. The read-only flag is process-wide,
 * and cleanup clears it.
 */
#include "AppLanguage.h"
#include "Localization.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

class TestPreferences : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        // Both Qt's default locale and the app's Localization are pinned to en_US, so number
        // formats and app texts such as the default summary title compare as English.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Localization::configure(QLocale(QStringLiteral("en_US")));
    }
    void cleanup()
    {
        // The flag is cleared before the environment goes. A QVERIFY that fails inside
        // readOnlyStoresChangeNothing returns early, and without this the next test would start
        // with every store refusing writes.
        PreferenceStore::setReadOnly(false);
        env.reset();
    }

    // With nothing stored, every getter falls back to its default: no optional dates, both chart
    // limits at 10000 and the week starting at 0.
    void freshInstallReadsDefaults()
    {
        QVERIFY(!Preferences::isOnboardingShown());
        QCOMPARE(Preferences::userCurrency(), QStringLiteral("CHF"));
        QCOMPARE(Preferences::firstDayOfTheWeek(), 0);
        QCOMPARE(Preferences::summaryTitle(), QStringLiteral("Summary"));
        QVERIFY(!Preferences::isPassCodeEnabled());
        QVERIFY(!Preferences::userBirthDate());
        QVERIFY(!Preferences::theDayWhenTheFirstQuoteWasShown());
        QCOMPARE(Preferences::chartPeriodsMaxRecordsCount(), 10000);
        QCOMPARE(Preferences::chartSpendingsMaxRecordsCount(), 10000);
        QCOMPARE(Preferences::appOpenCount(), 0);
        QVERIFY(!Preferences::firstLaunchDate());
        QVERIFY(!Preferences::hasUserChoseLater());
    }

    // Without a stored choice the currency is the system's money (LC_MONETARY here, Swiss
    // francs), whatever language the app was switched to.
    void currency_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the system's language") << "" << QString() << "CHF";
        QTest::newRow("German chosen") << "de" << QString() << "CHF";
        QTest::newRow("English chosen") << "en" << QString() << "CHF";
        QTest::newRow("chosen currency wins") << "de" << "PLN" << "PLN";
    }

    void currency()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        AppLanguage::shared().apply(language);
        if (!stored.isNull())
            Preferences::setUserCurrency(stored);
        QCOMPARE(Preferences::userCurrency(), expected);
        // AppLanguage::shared is one object for all rows, so it is put back to the system language
        // for the next row.
        AppLanguage::shared().apply(QString());
    }

    void datesAndRemoval()
    {
        // A UTC time is used, so the round trip through the store cannot shift it by a time-zone
        // offset.
        const QDateTime birth(QDate(1990, 4, 2), QTime(0, 0), Qt::UTC);
        Preferences::setUserBirthDate(birth);
        TestEnvironment::relaunch();
        QCOMPARE(Preferences::userBirthDate(), std::optional<QDateTime>(birth));
        // Clearing the date removes the key rather than storing an empty value. That is why the
        // check is `contains` and not a read.
        Preferences::setUserBirthDate(std::nullopt);
        QVERIFY(!PreferenceStore::suite().contains(QStringLiteral("userBirthDate")));
        // Anything but a date under a date key reads as none.
        PreferenceStore::suite().setValue(QStringLiteral("userBirthDate"), QStringLiteral("soon"));
        QVERIFY(!Preferences::userBirthDate());
    }

    void migration_data()
    {
        // The fresh install row finds `standard` empty. The upgrade row first fills it with values
        // as an older build would have left them.
        QTest::addColumn<bool>("upgrade");
        QTest::newRow("fresh install") << false;
        QTest::newRow("upgrade") << true;
    }

    void migration()
    {
        QFETCH(bool, upgrade);
        PreferenceStore& standard = PreferenceStore::standard();
        if (upgrade) {
            standard.setValue(QStringLiteral("isOnboardingShown"), true);
            standard.setValue(QStringLiteral("isPassCodeEnabled"), false);
            standard.setValue(QStringLiteral("userCurrency"), QStringLiteral("PLN"));
            standard.setValue(QStringLiteral("chartPeriodsMaxRecordsCount"), 30);
            standard.setValue(QStringLiteral("appOpenCount"), 7);
            standard.sync();
        }
        // The key list is read with a separate QSettings on the same INI file, so the later
        // comparison sees the file itself and not the store's cache.
        const QStringList standardKeys = QSettings(standard.filePath(), QSettings::IniFormat).allKeys();

        Preferences::migrateToSharedSuite();
        QVERIFY(Preferences::isUserDefaultsMigrationDone());
        // On upgrade the copied `true` comes through. On a fresh install the default `false`
        // holds.
        QCOMPARE(Preferences::isOnboardingShown(), upgrade);
        // A stored `false` is still copied as a key on upgrade. The getter reads `false` either
        // way, so only `contains` tells the rows apart.
        QCOMPARE(PreferenceStore::suite().contains(QStringLiteral("isPassCodeEnabled")), upgrade);
        QVERIFY(!Preferences::isPassCodeEnabled());
        QVERIFY(!PreferenceStore::suite().contains(QStringLiteral("userBirthDate")));
        // `appOpenCount` stays out of the suite even though the upgrade row stored 7 in
        // `standard`.
        QVERIFY(!PreferenceStore::suite().contains(QStringLiteral("appOpenCount")));
        QCOMPARE(Preferences::chartPeriodsMaxRecordsCount(), upgrade ? 30 : 10000);
        // Migration copies keys and deletes nothing: the standard file's keys are the same before
        // and after.
        QCOMPARE(QSettings(standard.filePath(), QSettings::IniFormat).allKeys(), standardKeys);

        // A second launch copies nothing again.
        standard.setValue(QStringLiteral("userCurrency"), QStringLiteral("GBP"));
        standard.sync();
        TestEnvironment::relaunch();
        Preferences::migrateToSharedSuite();
        // Migration is already marked done, so the GBP planted in `standard` is never copied. The
        // upgrade row keeps PLN from the first migration, and the fresh row keeps the CHF default.
        QCOMPARE(Preferences::userCurrency(), upgrade ? QStringLiteral("PLN") : QStringLiteral("CHF"));
    }

    // Setting what is already stored leaves the file alone (many values are set on every
    // launch); a changed value, of any kind, is written.
    void unchangedValuesAreNotRewritten_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("changed");
        QTest::newRow("flag") << QVariant(true) << QVariant(false);
        QTest::newRow("number") << QVariant(172) << QVariant(173);
        QTest::newRow("text") << QVariant(QStringLiteral("GBP")) << QVariant(QStringLiteral("EUR"));
        QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 12, 14), QTime(9, 30), Qt::UTC))
                              << QVariant(QDateTime(QDate(2026, 12, 14), QTime(9, 31), Qt::UTC));
    }

    void unchangedValuesAreNotRewritten()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, changed);
        const QString key = QStringLiteral("someKey");
        // The value is written, synced and relaunched, so the second write below is compared
        // against what was read back from the file.
        PreferenceStore::suite().setValue(key, value);
        QVERIFY(PreferenceStore::suite().sync());
        TestEnvironment::relaunch();
        const QString path = PreferenceStore::suite().filePath();
        const QDateTime written = QFileInfo(path).lastModified();
        // The metadata-change time (ctime) also moves when a file is replaced by rename. The
        // modification time alone would miss that case.
        const auto inode = [&path] { return QFileInfo(path).fileTime(QFileDevice::FileMetadataChangeTime); };
        const QDateTime changedAt = inode();
        // The 20 ms wait means a rewrite would leave a later timestamp than the one captured.
        QTest::qWait(20);

        PreferenceStore::suite().setValue(key, value);
        QVERIFY(PreferenceStore::suite().sync());
        QCOMPARE(QFileInfo(path).lastModified(), written);
        QCOMPARE(inode(), changedAt);

        PreferenceStore::suite().setValue(key, changed);
        QVERIFY(PreferenceStore::suite().sync());
        TestEnvironment::relaunch();
        QVariant stored = PreferenceStore::suite().value(key);
        // The INI store may hand back a string. For example, 173 can come back as the text "173",
        // so the value is converted to the expected type before comparing.
        QVERIFY(stored.convert(changed.metaType()));
        QCOMPARE(stored, changed);
    }

    // Stores opened read-only (the widget program's) read what the app wrote and leave both
    // files as they are: not created when missing, neither rewritten nor touched, every
    // change refused.
    void readOnlyStoresChangeNothing_data()
    {
        QTest::addColumn<bool>("written");
        QTest::newRow("files the app wrote") << true;
        QTest::newRow("no files yet") << false;
    }

    void readOnlyStoresChangeNothing()
    {
        QFETCH(bool, written);
        if (written) {
            // These setters write to the stores in the app's normal mode. Both stores are then
            // synced so both files exist on disk.
            Preferences::setPassCodeEnabled(true);
            Preferences::setAppOpenCount(3);
            QVERIFY(PreferenceStore::suite().sync());
            QVERIFY(PreferenceStore::standard().sync());
        }
        // The paths are taken before relaunch, while the stores are open and writable.
        const QStringList paths{PreferenceStore::suite().filePath(), PreferenceStore::standard().filePath()};
        TestEnvironment::relaunch();
        if (!written)
            for (const QString& path : paths)
                QVERIFY(QFile::remove(path));
        // A file's state is its bytes plus its ctime to the millisecond, or "missing". Equal
        // states mean the file was neither rewritten nor touched.
        const auto state = [](const QString& path) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return QByteArray("missing");
            return file.readAll() + '|' +
                   QFileInfo(path).fileTime(QFileDevice::FileMetadataChangeTime).toString(Qt::ISODateWithMs).toLatin1();
        };
        QByteArrayList before;
        for (const QString& path : paths)
            before << state(path);
        QTest::qWait(20);

        // Read-only mode is switched on only after the snapshot, so the snapshot reflects the
        // files as the app left them.
        PreferenceStore::setReadOnly(true);
        QCOMPARE(Preferences::isPassCodeEnabled(), written);
        // Reads still work, returning the stored values or the defaults.
        QCOMPARE(Preferences::appOpenCount(), written ? 3 : 0);
        // Mutations are refused. `setValue` and `remove` return nothing and are checked only
        // through the files afterwards, while `replaceAll` and `sync` report failure by returning
        // false.
        for (PreferenceStore* store : {&PreferenceStore::suite(), &PreferenceStore::standard()}) {
            store->setValue(QStringLiteral("someKey"), 1);
            store->remove(QStringLiteral("isPassCodeEnabled"));
            QVERIFY(!store->replaceAll({}));
            QVERIFY(!store->sync());
        }
        // A Preferences setter is refused too: the value is flipped, yet the old one is read back.
        Preferences::setPassCodeEnabled(!written);
        QCOMPARE(Preferences::isPassCodeEnabled(), written);
        TestEnvironment::relaunch();
        for (int i = 0; i < paths.size(); ++i)
            QCOMPARE(state(paths.at(i)), before.at(i));
    }

    void damagedSuiteReadsDefaultsAndIsKept()
    {
        const QString path = PreferenceStore::suite().filePath();
        TestEnvironment::relaunch();
        // The garbage is an unterminated section header and an unfinished escape, followed by 64
        // NUL bytes.
        QByteArray garbage("[General\nisOnboardingShown=\"\\x");
        garbage.append(QByteArray(64, '\0'));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
        file.close();

        // The store reports itself unusable, and typed reads fall back to their defaults instead
        // of failing.
        QVERIFY(!PreferenceStore::suite().isUsable());
        QVERIFY(!Preferences::isOnboardingShown());
        QCOMPARE(Preferences::chartSpendingsMaxRecordsCount(), 10000);
        Preferences::migrateToSharedSuite();
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Neither reading nor migration rewrites the damaged file: its bytes are unchanged.
        QCOMPARE(file.readAll(), garbage);
        file.close();

        // The user's own change takes its place.
        Preferences::setPassCodeEnabled(true);
        // The damaged file is kept only until something is written. The new value then survives a
        // relaunch.
        TestEnvironment::relaunch();
        QVERIFY(Preferences::isPassCodeEnabled());
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
