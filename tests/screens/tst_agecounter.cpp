#include "AgeCounter.h"
#include "Clock.h"
#include "Localization.h"
#include "MotivationTabHeader.h"
#include "Preferences.h"
#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

#include <ctime>

// The age counter on the local calendar: the documented example, both daylight-saving
// changes in Berlin and New York, 29 February birthdays, and a clock set back, each with a
// pinned clock and time zone.
class TestAgeCounter : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    static void useTimeZone(const QByteArray& zone)
    {
        qputenv("TZ", zone);
        tzset();
    }
    static QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0)
    {
        return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
    }
    static constexpr qint64 day = 86400;
    // ICU keeps figures and units together with no-break spaces.
    static QString plain(QString text)
    {
        return text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Localization::configure(QLocale(QStringLiteral("en_US")));
    }
    void cleanup()
    {
        useTimeZone("Europe/Berlin");
        Clock::reset();
        env.reset();
    }

    void age_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("born");
        QTest::addColumn<QDateTime>("seen");
        QTest::addColumn<int>("years");
        QTest::addColumn<qint64>("seconds");
        // Both instants are read in the zone of the row (local wall-clock times).
        const auto at = [](int y, int m, int d, int h = 0, int min = 0, int s = 0) {
            return QDateTime(QDate(y, m, d), QTime(h, min, s));
        };
        for (const char* name : {"Europe/Berlin", "America/New_York"}) {
            const QByteArray zone(name);
            const char* z = name;
            QTest::addRow("%s: the example, a day and 30 s after the 35th birthday", z)
                << zone << QDate(1990, 3, 1) << at(2025, 3, 2, 0, 0, 30) << 35 << day + 30;
            QTest::addRow("%s: the birthday's first second", z)
                << zone << QDate(1990, 3, 1) << at(2025, 3, 1) << 35 << qint64(0);
            QTest::addRow("%s: the second before the birthday", z)
                << zone << QDate(1990, 3, 1) << at(2025, 2, 28, 23, 59, 59) << 34
                << 365 * day - 1;
            QTest::addRow("%s: counted before the same day's hour", z)
                << zone << QDate(1990, 3, 1) << at(2025, 3, 1, 13, 5, 7) << 35
                << qint64(13 * 3600 + 5 * 60 + 7);
            QTest::addRow("%s: born this year", z)
                << zone << QDate(2025, 1, 10) << at(2025, 1, 11, 1) << 0 << day + 3600;
        }
        // Spring forward: Berlin 30 March 2025 02:00 → 03:00, New York 9 March 2025 02:00 → 03:00.
        // Fall back: Berlin 26 October 2025 03:00 → 02:00, New York 2 November 2025 02:00 → 01:00.
        // Midnight a month on is whole days of the wall clock, not an hour off.
        QTest::newRow("Berlin: over the spring change")
            << QByteArray("Europe/Berlin") << QDate(1990, 3, 15) << at(2025, 4, 15, 0, 0, 30) << 35
            << 31 * day + 30;
        QTest::newRow("Berlin: over the autumn change")
            << QByteArray("Europe/Berlin") << QDate(1990, 10, 15) << at(2025, 11, 15, 0, 0, 30) << 35
            << 31 * day + 30;
        QTest::newRow("Berlin: on the spring change's day, after it")
            << QByteArray("Europe/Berlin") << QDate(1990, 3, 30) << at(2025, 3, 30, 12) << 35
            << 12 * 3600LL;
        QTest::newRow("Berlin: on the autumn change's day, after it")
            << QByteArray("Europe/Berlin") << QDate(1990, 10, 26) << at(2025, 10, 26, 12) << 35
            << 12 * 3600LL;
        QTest::newRow("New York: over the spring change")
            << QByteArray("America/New_York") << QDate(1990, 3, 1) << at(2025, 3, 20, 0, 0, 30) << 35
            << 19 * day + 30;
        QTest::newRow("New York: over the autumn change")
            << QByteArray("America/New_York") << QDate(1990, 10, 20) << at(2025, 11, 20, 0, 0, 30) << 35
            << 31 * day + 30;
        QTest::newRow("New York: on the spring change's day, after it")
            << QByteArray("America/New_York") << QDate(1990, 3, 9) << at(2025, 3, 9, 9) << 35
            << 9 * 3600LL;
        // Havana moves its clocks at midnight (9 March 2025, 00:00 → 01:00): a birthday whose
        // midnight is skipped starts at the day's first instant, and counts on from there.
        QTest::newRow("Havana: the first instant of a birthday whose midnight is skipped")
            << QByteArray("America/Havana") << QDate(2005, 3, 9) << at(2025, 3, 9, 1) << 20 << qint64(0);
        QTest::newRow("Havana: a day after it")
            << QByteArray("America/Havana") << QDate(2005, 3, 9) << at(2025, 3, 10, 1) << 20 << day;
        QTest::newRow("Havana: the evening before it")
            << QByteArray("America/Havana") << QDate(2005, 3, 9) << at(2025, 3, 8, 23, 59, 59) << 19
            << 365 * day - 1;
        // 29 February: in a common year the birthday is 28 February, for the years and the
        // seconds alike, so neither jumps.
        QTest::newRow("29 February: 28 February of a common year is the birthday")
            << QByteArray("Europe/Berlin") << QDate(2000, 2, 29) << at(2025, 2, 28, 0, 0, 30) << 25
            << qint64(30);
        QTest::newRow("29 February: the evening before")
            << QByteArray("Europe/Berlin") << QDate(2000, 2, 29) << at(2025, 2, 27, 23, 59, 59) << 24
            << 364 * day + day - 1;
        QTest::newRow("29 February: 1 March of a common year")
            << QByteArray("America/New_York") << QDate(2000, 2, 29) << at(2025, 3, 1, 0, 0, 5) << 25
            << day + 5;
        QTest::newRow("29 February: 28 February of a leap year is not yet the birthday")
            << QByteArray("Europe/Berlin") << QDate(2000, 2, 29) << at(2028, 2, 28, 12) << 27
            << 365 * day + 12 * 3600;
        QTest::newRow("29 February: in a leap year it is")
            << QByteArray("Europe/Berlin") << QDate(2000, 2, 29) << at(2028, 2, 29, 0, 0, 5) << 28
            << qint64(5);
        // A clock set back before the birth date: nothing lived yet, never a negative age.
        QTest::newRow("clock before the birth date")
            << QByteArray("Europe/Berlin") << QDate(2025, 6, 1) << at(2025, 5, 31, 23, 59) << 0
            << qint64(0);
        QTest::newRow("clock a year before the birth date")
            << QByteArray("America/New_York") << QDate(2025, 6, 1) << at(2024, 8, 1) << 0 << qint64(0);
    }

    void age()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, born);
        QFETCH(QDateTime, seen);
        QFETCH(int, years);
        QFETCH(qint64, seconds);
        useTimeZone(zone);
        const QDateTime birth = born.startOfDay();
        const QDateTime now(seen.date(), seen.time(), Qt::LocalTime);
        QCOMPARE(AgeCounter::age(birth, now), (AgeCounter::Age{years, seconds}));
        // The instants may arrive in UTC, as the clock and the preferences hand them over.
        QCOMPARE(AgeCounter::age(birth.toUTC(), now.toUTC()), (AgeCounter::Age{years, seconds}));
    }

    // The header shows the example's figures, ticks on, and follows a clock set back at once.
    void headerTicksAndFollowsTheClock()
    {
        useTimeZone("Europe/Berlin");
        Preferences::setUserBirthDate(local(1990, 3, 1));
        Clock::setNow(local(2025, 3, 2, 0, 0, 30));
        MotivationTabHeader header;
        QSignalSpy changes(&header, &MotivationTabHeader::ageCounterChanged);
        header.updateAgeCounter();
        QVERIFY(header.hasBirthDate());
        QVERIFY(header.isTicking());
        QCOMPARE(header.ageCounterYears(), QStringLiteral("35"));
        QCOMPARE(plain(header.ageCounterSeconds()), QStringLiteral("86,430 sec"));

        Clock::advance(1);
        header.refresh();
        QCOMPARE(plain(header.ageCounterSeconds()), QStringLiteral("86,431 sec"));
        // A tick that changes nothing says nothing.
        const qsizetype before = changes.size();
        header.refresh();
        QCOMPARE(changes.size(), before);

        // Set back across the birthday: a year less, counted from the birthday before.
        Clock::setNow(local(2025, 2, 28, 23, 0));
        header.refresh();
        QCOMPARE(header.ageCounterYears(), QStringLiteral("34"));
        QCOMPARE(plain(header.ageCounterSeconds()),
                 QStringLiteral("%L1 sec").arg(365 * day - 3600));

        // The real timer refreshes from the clock too.
        Clock::setNow(local(2025, 3, 2, 0, 0, 30));
        QTRY_COMPARE_WITH_TIMEOUT(header.ageCounterYears(), QStringLiteral("35"), 2500);
    }

    void headerWithoutBirthDate()
    {
        Clock::setNow(local(2025, 3, 2));
        MotivationTabHeader header;
        header.updateAgeCounter();
        QVERIFY(!header.hasBirthDate());
        QVERIFY(!header.isTicking());
        QVERIFY(header.ageCounterYears().isEmpty());
        // Once a date is known and the header set up again, the counters start.
        Preferences::setUserBirthDate(local(1990, 3, 1));
        header.updateAgeCounter();
        QVERIFY(header.hasBirthDate());
        QVERIFY(header.isTicking());
        // And a removed date stops them.
        Preferences::setUserBirthDate(std::nullopt);
        header.updateAgeCounter();
        QVERIFY(!header.hasBirthDate());
        QVERIFY(!header.isTicking());
    }

    void germanSeconds()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        Preferences::setUserBirthDate(local(1990, 3, 1));
        Clock::setNow(local(2025, 3, 2, 0, 0, 30));
        MotivationTabHeader header;
        header.updateAgeCounter();
        QCOMPARE(plain(header.ageCounterSeconds()),
                 QStringLiteral("86.430 Sek."));
    }
};

QTEST_GUILESS_MAIN(TestAgeCounter)
#include "tst_agecounter.moc"
