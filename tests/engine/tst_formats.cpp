/*
 * Checks the text that money amounts, percentages, durations, dates and relative times become
 * under several locales and time zones, and how typed amounts are parsed back into numbers. The
 * checks use Qt Test's data-driven pattern: each _data slot fills a table of named rows, and its
 * test slot uses QFETCH to read one row's columns by name and type, running once per row. init
 * gives every test function a fresh TestEnvironment, a clock pinned to 13 December 2026 14:07 UTC,
 * and American English. Locale and zone are process-wide state set through useLocale and
 * useTimeZone, and the tests expect the formatters to follow each change on the next call. cleanup
 * restores the Berlin zone before dropping the environment.
 */
#include "AttributedText.h"
#include "Clock.h"
#include "CrashReporter.h"
#include "DateFormats.h"
#include "DurationFormatter.h"
#include "IcuSupport.h"
#include "MoneyManager.h"
#include "PercentFormat.h"
#include "Preferences.h"
#include "TestEnvironment.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <ctime>

using Unit = DurationFormatter::Unit;

// Every text a number becomes, in English, German and a locale without a currency. Runs
// with TZ=Europe/Berlin and a pinned clock.
class TestFormats : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Sets the process-wide default QLocale, which each later QLocale() picks up until the next
    // call. init resets it to en_US, so a row's locale never carries into the next test function.
    static void useLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    // The device's time zone, as the C library and so Qt's local time read it.
    static void useTimeZone(const QByteArray& zone)
    {
        qputenv("TZ", zone);
        // Setting TZ alone does not change conversions already set up by the C library. tzset
        // makes it reread TZ, so local times computed afterwards use the new zone.
        tzset();
    }
    // ICU keeps figures and units together with no-break spaces; the tables use plain ones.
    static QString plain(QString text)
    {
        // U+00A0 is the no-break space and U+202F the narrow no-break space. Mapping both to a
        // plain space lets the expected strings be typed normally, so a result such as 1.234,5,
        // then U+00A0, then € compares equal to "1.234,5 €".
        return text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    }

private slots:
    void init()
    {
        // Rows that store nothing, such as the absent first weekday or the rows with no currency,
        // expect defaults. For that reason each test function starts from a new TestEnvironment.
        env = std::make_unique<TestEnvironment>();
        // The pinned now is the end point of relative texts and of plain-seconds counters. For
        // example, the 40-day "calendar month" counter row starts 40 days and an hour before this
        // instant.
        Clock::setNow(QDateTime(QDate(2026, 12, 13), QTime(14, 7), Qt::UTC));
        useLocale(QStringLiteral("en_US"));
    }
    void cleanup()
    {
        // calendarCounters moves TZ through useTimeZone. Restoring the zone here, before
        // env.reset, means the next test starts in the zone the suite expects even if a QCOMPARE
        // failed and returned early.
        useTimeZone("Europe/Berlin");
        env.reset();
    }

    // A null QString in the code column means no currency is stored. currency() tests isNull, so
    // an empty "" literal would not have the same effect.
    void currency_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // In en_US, PLN's symbol leads with a space between it and the figure, while EUR and USD
        // sit flush against it.
        QTest::newRow("PLN in English uses zł") << "en_US" << "PLN" << 12.5 << "zł 12.5";
        QTest::newRow("EUR keeps the euro sign") << "en_US" << "EUR" << 12.5 << "€12.5";
        QTest::newRow("whole amount, no decimals") << "en_US" << "USD" << 12.0 << "$12";
        // 12.345 becomes 12.35, so amounts show at most two decimals. Trailing zeros are dropped:
        // 12.0 shows none and 12.5 shows one.
        QTest::newRow("two decimals, half up") << "en_US" << "USD" << 12.345 << "$12.35";
        QTest::newRow("grouping") << "en_US" << "USD" << 1234.5 << "$1,234.5";
        QTest::newRow("German") << "de_DE" << "EUR" << 1234.5 << "1.234,5 €";
        QTest::newRow("German PLN") << "de_DE" << "PLN" << -12.5 << "-12,5 zł";
        QTest::newRow("French") << "fr_FR" << "EUR" << 1234.5 << "1 234,5 €";
        // Spanish groups only from five digits on.
        QTest::newRow("Spanish") << "es_ES" << "EUR" << 1234.5 << "1234,5 €";
        QTest::newRow("Spanish grouping") << "es_ES" << "EUR" << 12345.0 << "12.345 €";
        QTest::newRow("Italian") << "it_IT" << "EUR" << 1234.5 << "1.234,5 €";
        QTest::newRow("Brazilian") << "pt_BR" << "BRL" << 1234.5 << "R$ 1.234,5";
        // With de_DE and nothing stored, the fallback is the dollar, placed after the figure in
        // the German manner.
        QTest::newRow("no currency stored: the system's, in German") << "de_DE" << QString() << 3.0 << "3 $";
        QTest::newRow("no currency stored, C locale reads as en_US") << "C" << QString() << 210.0
                                                                     << "$210";
    }

    void currency()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        useLocale(locale);
        // Rows built with QString() leave the preference untouched, so the fallback currency is
        // what gets formatted.
        if (!code.isNull())
            Preferences::setUserCurrency(code);
        QCOMPARE(plain(MoneyManager::currencyString(amount)), expected);
    }

    void changesApplyWithoutRestart()
    {
        // No formatter is rebuilt between these calls, yet each change of currency or locale must
        // show in the very next string.
        Preferences::setUserCurrency(QStringLiteral("USD"));
        QCOMPARE(MoneyManager::currencyString(5), QStringLiteral("$5"));
        Preferences::setUserCurrency(QStringLiteral("PLN"));
        // This comparison is not passed through plain(): the exact text must have a no-break space
        // between zł and 5.
        QCOMPARE(MoneyManager::currencyString(5), QStringLiteral("zł\u00A05"));
        // Switching the default locale moves the currency symbol after the figure and also changes
        // duration words, so 5 seconds becomes "5 Sek.".
        useLocale(QStringLiteral("de_DE"));
        QCOMPARE(plain(MoneyManager::currencyString(5)), QStringLiteral("5 zł"));
        QCOMPARE(plain(DurationFormatter::secondsShort(5)), QStringLiteral("5 Sek."));
    }

    // Unlike currencyString, the decimal string has no grouping even at 1234.5. Only the decimal
    // mark follows the locale, and 0.125 becomes 0.13, so the value is rounded to cents.
    void decimalString_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << "en_US" << 1234.5 << "1234.5";
        QTest::newRow("German") << "de_DE" << 1234.5 << "1234,5";
        QTest::newRow("rounded to cents") << "en_US" << 0.125 << "0.13";
        QTest::newRow("whole") << "de_DE" << 40.0 << "40";
    }

    void decimalString()
    {
        QFETCH(QString, locale);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        useLocale(locale);
        QCOMPARE(MoneyManager::decimalString(amount), expected);
    }

    // Accepted input is digits, optionally followed by a point or comma and exactly two digits;
    // leading zeros are allowed. One or three decimals, a sign, empty text, letters, grouping, and
    // leading or trailing whitespace (including a newline) are all refused.
    void moneyInputRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        for (const char* text : {"12", "12.50", "12,50", "0", "007,00"})
            QTest::newRow(text) << QString::fromLatin1(text) << true;
        for (const char* text : {"12.5", "12.505", "-3", "", "12a", "a12", "1,234.50", " 12", "12.50\n"})
            QTest::newRow(*text ? text : "empty") << QString::fromLatin1(text) << false;
    }

    void moneyInputRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(MoneyManager::isValidMoneyInput(text), accepted);
    }

    // Parsing is lenient about the decimal mark: without grouping, both a point and a comma are
    // read as the decimal in either locale. Grouping must match the locale, so "1.234,5" is
    // refused in en_US but read in de_DE.
    void doubleFromString_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected"); // negative: unreadable
        QTest::newRow("comma in English") << "en_US" << "12,50" << 12.5;
        QTest::newRow("point in English") << "en_US" << "12.50" << 12.5;
        QTest::newRow("point in German") << "de_DE" << "12.50" << 12.5;
        QTest::newRow("comma in German") << "de_DE" << "12,50" << 12.5;
        QTest::newRow("whole") << "de_DE" << "12" << 12.0;
        QTest::newRow("German grouping") << "de_DE" << "1.234,5" << 1234.5;
        QTest::newRow("English grouping") << "en_US" << "1,234.5" << 1234.5;
        QTest::newRow("German number in English") << "en_US" << "1.234,5" << -1.0;
        QTest::newRow("letters") << "en_US" << "twelve" << -1.0;
        QTest::newRow("trailing letters") << "de_DE" << "12,5x" << -1.0;
        QTest::newRow("empty") << "en_US" << "" << -1.0;
        // Only finite amounts from 0 to under a billion are money.
        QTest::newRow("whole in English") << "en_US" << "12" << 12.0;
        QTest::newRow("just under a billion") << "en_US" << "999999999.99" << 999999999.99;
        // "-0" must come back as positive zero; doubleFromString() checks the sign bit separately.
        QTest::newRow("minus zero is zero") << "en_US" << "-0" << 0.0;
        // Four hundred digits lie far beyond the largest double, about 1.8e308, so this row and
        // "1e400" both test amounts too large to hold.
        QTest::newRow("400 ones overflow") << "en_US" << QString(400, QLatin1Char('1')) << -1.0;
        QTest::newRow("infinity sign") << "en_US" << "∞" << -1.0;
        QTest::newRow("infinity sign in German") << "de_DE" << "∞" << -1.0;
        QTest::newRow("NaN") << "en_US" << "NaN" << -1.0;
        QTest::newRow("inf") << "en_US" << "inf" << -1.0;
        QTest::newRow("exponent overflow") << "en_US" << "1e400" << -1.0;
        QTest::newRow("negative") << "en_US" << "-5" << -1.0;
        QTest::newRow("negative in German") << "de_DE" << "-12,50" << -1.0;
        // The upper bound is exclusive: 1000000000 itself is refused, whether it is grouped or
        // not.
        QTest::newRow("a billion") << "en_US" << "1000000000" << -1.0;
        QTest::newRow("a billion with grouping") << "en_US" << "1,000,000,000.00" << -1.0;
        // Shown to the cent it would read a billion, which could not be read back.
        QTest::newRow("rounds to a billion") << "en_US" << "999999999.999" << -1.0;
    }

    void doubleFromString()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(double, expected);
        useLocale(locale);
        // Earlier rows also log errors. Clearing them first makes recordedErrors hold only what
        // this call reports, which matters for the isEmpty check on readable rows.
        CrashReporter::clearRecent();
        const std::optional<double> value = MoneyManager::doubleFromString(text);
        if (expected < 0) {
            QVERIFY(!value);
            // Each refused text is stored as a custom value under this key, and also ends the
            // description of the newest recorded error, which constLast picks.
            QCOMPARE(CrashReporter::customValue(QStringLiteral("doubleFromString(value:)")), text);
            QCOMPARE(CrashReporter::recordedErrors().constLast().description,
                     QStringLiteral("User input is not a valid Doulbe - ") + text);
        } else {
            QCOMPARE(value, std::optional<double>(expected));
            // std::optional's == treats -0.0 as equal to 0.0, so only signbit can tell that the
            // minus was dropped.
            QVERIFY(!std::signbit(*value));
            QVERIFY(CrashReporter::recordedErrors().isEmpty());
        }
    }

    // C and POSIX (LANG=C.UTF-8 on minimal installs) name no language: every format reads
    // as American English, not as ICU's root data ("$ 210").
    void posixLocaleReadsAsAmericanEnglish_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("POSIX") << "POSIX";
    }

    void posixLocaleReadsAsAmericanEnglish()
    {
        QFETCH(QString, locale);
        // The lambda runs the same calls twice: once under en_US, set by init, and once under C or
        // POSIX. The two lists must match item by item, covering money, percent, dates, the
        // relative time two hours before the pinned now, and durations.
        const auto texts = [] {
            const QDateTime moment(QDate(2026, 3, 5), QTime(15, 7), Qt::UTC);
            return QStringList{
                MoneyManager::currencyString(1234.5),
                MoneyManager::decimalString(1234.5),
                percentString(0.5),
                DateFormats::string(moment, DateFormats::Template::LongWithTime),
                DateFormats::string(moment, DateFormats::Template::Numeric),
                DateFormats::relativeString(Clock::now().addSecs(-7200)),
                DurationFormatter::counterAbbreviated(86400 + 303, true),
                DurationFormatter::counterShort(86400 + 303, true),
                DurationFormatter::timeAmountFull(5400),
                DurationFormatter::goalStepName(14 * 86400, Unit::Week),
            };
        };
        const QStringList american = texts();
        useLocale(locale);
        QCOMPARE(texts(), american);
        // 210 is checked on its own because it is the case the comment above contrasts with root
        // data. Reading back "1,234.5" shows that parsing also uses English grouping.
        QCOMPARE(MoneyManager::currencyString(210), QStringLiteral("$210"));
        QCOMPARE(MoneyManager::doubleFromString(QStringLiteral("1,234.5")), std::optional(1234.5));
    }

    void currencyCodes()
    {
        const QStringList& codes = MoneyManager::currencyCodes();
        // The list must hold at least these four codes and must not hold DEM. It must also be in
        // ascending order as QString's operator< compares, which is by UTF-16 code units.
        for (const char* code : {"EUR", "USD", "PLN", "JPY"})
            QVERIFY(codes.contains(QLatin1String(code)));
        QVERIFY(!codes.contains(QStringLiteral("DEM")));
        QVERIFY(std::is_sorted(codes.cbegin(), codes.cend()));
    }

    void attributed()
    {
        using Run = AttributedText::Run;
        // runs() splits text into runs flagged true for a figure with its sign, such as "+12" or
        // "-1". The text around each figure forms false runs and keeps its spaces.
        QCOMPARE(AttributedText::runs(QStringLiteral("+12 days")),
                 (QList<Run>{{QStringLiteral("+12"), true}, {QStringLiteral(" days"), false}}));
        QCOMPARE(AttributedText::runs(QStringLiteral("a-1 b")),
                 (QList<Run>{{"a", false}, {"-1", true}, {" b", false}}));
        QFont text(QStringLiteral("Sans"));
        text.setPixelSize(15);
        QFont numbers(QStringLiteral("Mono"));
        numbers.setPixelSize(17);
        numbers.setWeight(QFont::Bold);
        // The result is HTML: each run becomes a span carrying its font's family, pixel size and
        // weight (700 for the bold figure font, 400 for the text font). The text's angle brackets
        // are escaped as &lt; and &gt;.
        const QString html = AttributedText::attributed(QStringLiteral("+12 <days>"), text, numbers);
        QVERIFY(html.startsWith(QStringLiteral(
            "<span style=\"font-family:'Mono'; font-size:17px; font-weight:700\">+12</span>")));
        QVERIFY(html.endsWith(QStringLiteral("font-weight:400\"> &lt;days&gt;</span>")));
    }

    // Both forms list every unit from the largest non-zero one down to minutes or seconds, keeping
    // zeros in between. Leftover fractions are dropped rather than rounded: 25 h and 59 s without
    // seconds gives 1d 1h 0m.
    void counters_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("withSeconds");
        QTest::addColumn<QString>("abbreviated");
        QTest::addColumn<QString>("shortText");
        const double day = 86400;
        QTest::newRow("inner zero kept") << "en_US" << day + 303 << true << "1d 0h 5m 3s"
                                         << "1 day, 0 hr, 5 min, 3 sec";
        QTest::newRow("59 seconds") << "en_US" << 59.0 << true << "59s" << "59 sec";
        QTest::newRow("nothing yet") << "en_US" << 0.0 << true << "0s" << "0 sec";
        QTest::newRow("without seconds") << "en_US" << 25 * 3600.0 + 59 << false << "1d 1h 0m"
                                         << "1 day, 1 hr, 0 min";
        // From 3 November, a 30-day month before now.
        QTest::newRow("calendar month") << "en_US" << 40 * day + 3600 << false << "1 mth 10d 1h 0m"
                                        << "1 mth, 10 days, 1 hr, 0 min";
        // 366 days back from the pinned now crosses no 29 February, so the span is a year and a
        // day. Once a year is shown, the zero month count is shown too.
        QTest::newRow("a year and a day") << "en_US" << 366 * day << false << "1y 0 mths 1d 0h 0m"
                                          << "1 yr, 0 mths, 1 day, 0 hr, 0 min";
        // Negative seconds describe a span that ends in the future; the minus leads only the first
        // unit.
        QTest::newRow("negative") << "en_US" << -7200.0 << false << "-2h 0m" << "-2 hr, 0 min";
        // The minus appears only when the shown value is not zero. -3.5 s without seconds shows
        // 0m, while with seconds it truncates to -3s; -0.5 s truncates to 0s and loses its sign.
        QTest::newRow("no minus before zero") << "en_US" << -3.5 << false << "0m" << "0 min";
        QTest::newRow("no minus before zero seconds") << "en_US" << -0.5 << true << "0s" << "0 sec";
        QTest::newRow("minus before seconds") << "en_US" << -3.5 << true << "-3s" << "-3 sec";
        QTest::newRow("a minute ahead, no seconds")
            << "en_US" << -59.9 << false << "0m" << "0 min";
        // Each locale has its own unit words and list joining. German uses "und" before the last
        // unit in both forms, while Spanish joins every unit with commas.
        QTest::newRow("German") << "de_DE" << day + 303 << true << "1 T, 0 Std., 5 Min. und 3 Sek."
                                << "1 Tg., 0 Std., 5 Min. und 3 Sek.";
        QTest::newRow("French") << "fr_FR" << day + 303 << true << "1j 0h 5min 3s" << "1 j, 0 h, 5 min et 3 s";
        QTest::newRow("Spanish") << "es_ES" << day + 303 << true << "1d 0h 5min 3s" << "1 d, 0 h, 5 min, 3 s";
        QTest::newRow("Italian") << "it_IT" << day + 303 << true << "1g 0h 5min 3s" << "1 giorno, 0 h, 5 min e 3 s";
        QTest::newRow("Brazilian") << "pt_BR" << day + 303 << true << "1 dia 0 h 5 min 3 s" << "1 dia, 0 h, 5 min e 3 s";
    }

    void counters()
    {
        QFETCH(QString, locale);
        QFETCH(double, seconds);
        QFETCH(bool, withSeconds);
        QFETCH(QString, abbreviated);
        QFETCH(QString, shortText);
        useLocale(locale);
        QCOMPARE(plain(DurationFormatter::counterAbbreviated(seconds, withSeconds)), abbreviated);
        QCOMPARE(plain(DurationFormatter::counterShort(seconds, withSeconds)), shortText);
    }

    // What a screen reader says: the largest unit that is not zero and the one after it (when
    // not zero), whole names, never seconds, so the text stands for at least a minute.
    void spokenCounters_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("spoken");
        const double day = 86400;
        QTest::newRow("days and hours") << "en_US" << 2 * day + 4 * 3600 + 305 << "2 days, 4 hours";
        // One day, 0 h, 5 min, 3 s: the unit after days is zero, so only "1 day" is spoken and the
        // minutes are never reached.
        QTest::newRow("inner zero dropped") << "en_US" << day + 303 << "1 day";
        // The trailing 59.9 seconds are dropped rather than rounding 12 minutes up to 13.
        QTest::newRow("hours and minutes") << "en_US" << 3 * 3600 + 12 * 60 + 59.9
                                           << "3 hours, 12 minutes";
        // 59 seconds is below the smallest spoken unit, so the text is 0 minutes.
        QTest::newRow("under a minute") << "en_US" << 59.0 << "0 minutes";
        QTest::newRow("singular") << "en_US" << 3600 + 60.0 << "1 hour, 1 minute";
        QTest::newRow("calendar month") << "en_US" << 40 * day + 3600 << "1 month, 10 days";
        // 366 days is one year and zero months. The zero month ends the text before the remaining
        // day.
        QTest::newRow("a year and a day") << "en_US" << 366 * day << "1 year";
        QTest::newRow("a year and a month") << "en_US" << 400 * day << "1 year, 1 month";
        // -7260 s is 2 hours and 1 minute ahead; the sign appears once, on the first unit.
        QTest::newRow("time ahead") << "en_US" << -7260.0 << "-2 hours, 1 minute";
        QTest::newRow("German") << "de_DE" << 2 * day + 4 * 3600 << "2 Tage, 4 Stunden";
        QTest::newRow("French") << "fr_FR" << 2 * day + 4 * 3600 << "2 jours et 4 heures";
        QTest::newRow("Spanish") << "es_ES" << 2 * day + 4 * 3600 << "2 días y 4 horas";
        QTest::newRow("Italian") << "it_IT" << 2 * day + 4 * 3600 << "2 giorni e 4 ore";
        QTest::newRow("Brazilian") << "pt_BR" << 2 * day + 4 * 3600 << "2 dias e 4 horas";
    }

    void spokenCounters()
    {
        QFETCH(QString, locale);
        QFETCH(double, seconds);
        QFETCH(QString, spoken);
        useLocale(locale);
        QCOMPARE(plain(DurationFormatter::counterSpoken(seconds)), spoken);
    }

    // Years and months are counted on the device's calendar from the span's start; what is
    // left is counted in exact days and hours, so daylight-saving changes never show.
    void calendarCounters_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("abbreviated");
        QTest::addColumn<QString>("shortText");
        // Builds a wall-clock time in a named IANA zone, so each end is exactly the local time the
        // row names. calendarCounters also sets the row's zone as TZ, so the device calendar
        // agrees with it.
        const auto at = [](const char* zone, int y, int m, int d, int h, int min) {
            return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone(zone));
        };
        // 29 January plus a month has no 29 February in 2026 and lands on 28 February; one day is
        // left to 1 March.
        QTest::newRow("Kolkata: 29 January to 1 March")
            << QByteArray("Asia/Kolkata") << at("Asia/Kolkata", 2026, 1, 29, 3, 0)
            << at("Asia/Kolkata", 2026, 3, 1, 3, 0) << "1 mth 1d 0h 0m"
            << "1 mth, 1 day, 0 hr, 0 min";
        // With the ends swapped the span is negative, but the months are still counted forward
        // from the earlier instant, 29 January. The size therefore matches the row above, with a
        // leading minus.
        QTest::newRow("Kolkata: a start ahead counts from now")
            << QByteArray("Asia/Kolkata") << at("Asia/Kolkata", 2026, 3, 1, 3, 0)
            << at("Asia/Kolkata", 2026, 1, 29, 3, 0) << "-1 mth 1d 0h 0m"
            << "-1 mth, 1 day, 0 hr, 0 min";
        // Across the spring change this span is 31 days less one hour of elapsed time, yet it
        // reads as exactly a month because months are counted on local calendar dates.
        QTest::newRow("New York: a month across the spring change")
            << QByteArray("America/New_York") << at("America/New_York", 2026, 3, 1, 0, 30)
            << at("America/New_York", 2026, 4, 1, 0, 30) << "1 mth 0d 0h 0m"
            << "1 mth, 0 days, 0 hr, 0 min";
        QTest::newRow("Berlin: a month and days across the spring change")
            << QByteArray("Europe/Berlin") << at("Europe/Berlin", 2026, 3, 20, 12, 0)
            << at("Europe/Berlin", 2026, 4, 25, 12, 0) << "1 mth 5d 0h 0m"
            << "1 mth, 5 days, 0 hr, 0 min";
        QTest::newRow("Berlin: a month across the autumn change")
            << QByteArray("Europe/Berlin") << at("Europe/Berlin", 2026, 10, 20, 12, 0)
            << at("Europe/Berlin", 2026, 11, 20, 12, 0) << "1 mth 0d 0h 0m"
            << "1 mth, 0 days, 0 hr, 0 min";
        // Outside whole months, the remainder counts elapsed time. These two days across the
        // change are 47 real hours, so they read as 1d 23h rather than 2 days.
        QTest::newRow("Berlin: days across the spring change stay exact")
            << QByteArray("Europe/Berlin") << at("Europe/Berlin", 2026, 3, 28, 12, 0)
            << at("Europe/Berlin", 2026, 3, 30, 12, 0) << "1d 23h 0m" << "1 day, 23 hr, 0 min";
        QTest::newRow("Berlin: a year and a half")
            << QByteArray("Europe/Berlin") << at("Europe/Berlin", 2026, 1, 1, 12, 0)
            << at("Europe/Berlin", 2027, 7, 1, 12, 0) << "1y 6 mths 0d 0h 0m"
            << "1 yr, 6 mths, 0 days, 0 hr, 0 min";
        // 29 March 02:30 does not exist in Berlin: the months end at 03:30 summer time.
        QTest::newRow("Berlin: months ending in the hour the spring change skips")
            << QByteArray("Europe/Berlin") << at("Europe/Berlin", 2026, 1, 29, 2, 30)
            << at("Europe/Berlin", 2026, 3, 29, 5, 0) << "2 mths 0d 1h 30m"
            << "2 mths, 0 days, 1 hr, 30 min";
        // 29 February plus a year has no match in 2029 and lands on 28 February; one day is left
        // to 1 March.
        QTest::newRow("Kolkata: a leap day to the next year")
            << QByteArray("Asia/Kolkata") << at("Asia/Kolkata", 2028, 2, 29, 2, 0)
            << at("Asia/Kolkata", 2029, 3, 1, 2, 0) << "1y 0 mths 1d 0h 0m"
            << "1 yr, 0 mths, 1 day, 0 hr, 0 min";
    }

    void calendarCounters()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(QString, abbreviated);
        QFETCH(QString, shortText);
        // The counter counts months on the device calendar, so TZ must be the row's zone before
        // any call.
        useTimeZone(zone);
        // As the abstinence counter shows it: seconds that end now.
        Clock::setNow(end);
        // msecsTo works on instants, so this is real elapsed time; for example, the Berlin days
        // row gives 47 hours.
        const double seconds = double(start.msecsTo(end)) / 1000.0;
        QCOMPARE(plain(DurationFormatter::counterAbbreviated(seconds, false)), abbreviated);
        // Seconds that start now read as counted from now.
        Clock::setNow(start);
        // The expected text for the negated span flips the leading minus: "-1 mth 1d 0h 0m"
        // becomes "1 mth 1d 0h 0m", and the reverse.
        const QString ahead = abbreviated.startsWith(QLatin1Char('-')) ? abbreviated.mid(1)
                                                                        : QLatin1Char('-') + abbreviated;
        QCOMPARE(plain(DurationFormatter::counterAbbreviated(-seconds, false)), ahead);
        // Between two instants, whatever the time now.
        Clock::setNow(end.addDays(200));
        QCOMPARE(plain(DurationFormatter::counterShort(start, end, false)), shortText);
        // Now is 200 days past end, so these overloads must ignore the clock. With seconds on, "
        // 0s" is added because both ends fall on whole minutes.
        QCOMPARE(plain(DurationFormatter::counterAbbreviated(start, end, true)),
                 abbreviated + QStringLiteral(" 0s"));
    }

    void timeAmounts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("shortText");
        QTest::newRow("hour and a half") << "en_US" << 5400.0 << "1 hour, 30 minutes" << "90 min";
        QTest::newRow("whole hours") << "en_US" << 7200.0 << "2 hours" << "2 hr";
        // 9090 s is 2 h and 31.5 min: the full form drops the half minute, while the short form
        // keeps it as a decimal.
        QTest::newRow("part minute") << "en_US" << 9090.0 << "2 hours, 31 minutes" << "2 hr, 31.5 min";
        QTest::newRow("zero") << "en_US" << 0.0 << "0 minutes" << "0 min";
        QTest::newRow("German") << "de_DE" << 5400.0 << "1 Stunde, 30 Minuten" << "90 Min.";
        // Days fold into hours: a time amount has no larger unit.
        QTest::newRow("a day") << "en_US" << 86400.0 << "24 hours" << "24 hr";
        QTest::newRow("a day in German") << "de_DE" << 86400.0 << "24 Stunden" << "24 Std.";
        QTest::newRow("31 days") << "en_US" << 31 * 86400.0 << "744 hours" << "744 hr";
        QTest::newRow("a day and a half hour") << "en_US" << 88200.0 << "24 hours, 30 minutes"
                                               << "24 hr, 30 min";
        // 1e10 s is 2,777,777 h and 46.666… min. Both forms truncate, to 46 and 46.66, and the
        // hours are grouped.
        QTest::newRow("ten billion seconds") << "en_US" << 1e10 << "2,777,777 hours, 46 minutes"
                                             << "2,777,777 hr, 46.66 min";
        QTest::newRow("a day back") << "en_US" << -86400.0 << "-24 hours" << "-24 hr";
        // The sign follows the shown figure: -30 s is 0 whole minutes in the full form but -0.5
        // min in the short one. -0.001 s is zero even in the short form.
        QTest::newRow("no minus before zero") << "en_US" << -30.0 << "0 minutes" << "-0.5 min";
        QTest::newRow("no minus before zero, short") << "en_US" << -0.001 << "0 minutes" << "0 min";
    }

    void timeAmounts()
    {
        QFETCH(QString, locale);
        QFETCH(double, seconds);
        QFETCH(QString, full);
        QFETCH(QString, shortText);
        useLocale(locale);
        QCOMPARE(plain(DurationFormatter::timeAmountFull(seconds)), full);
        QCOMPARE(plain(DurationFormatter::timeAmountShort(seconds)), shortText);
    }

    void goalStepNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("expected");
        const double day = 86400;
        QTest::newRow("one day") << "en_US" << day << int(Unit::Day) << "1 Day";
        QTest::newRow("fourteen days in weeks") << "en_US" << 14 * day << int(Unit::Week) << "2 Weeks";
        // The span is counted in the chosen unit with the remainder dropped: 33 days gives 1
        // Month, 370 days 1 Year, and 3653 days 10 Years. The unit names are capitalised.
        QTest::newRow("a month and two days") << "en_US" << 33 * day << int(Unit::Month) << "1 Month";
        QTest::newRow("a year and five days") << "en_US" << 370 * day << int(Unit::Year) << "1 Year";
        QTest::newRow("ten years") << "en_US" << 3653 * day << int(Unit::Year) << "10 Years";
        QTest::newRow("German weeks") << "de_DE" << 14 * day << int(Unit::Week) << "2 Wochen";
    }

    void goalStepNames()
    {
        QFETCH(QString, locale);
        QFETCH(double, seconds);
        QFETCH(int, unit);
        QFETCH(QString, expected);
        useLocale(locale);
        QCOMPARE(plain(DurationFormatter::goalStepName(seconds, Unit(unit))), expected);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        using T = DateFormats::Template;
        // Every row formats 15:07 UTC, which is 16:07 in Berlin winter time. The date order and
        // the 12- or 24-hour clock follow the locale.
        QTest::newRow("numeric, English") << "en_US" << int(T::Numeric) << "03/05/2026";
        QTest::newRow("numeric, German") << "de_DE" << int(T::Numeric) << "05.03.2026";
        QTest::newRow("long with time, English") << "en_US" << int(T::LongWithTime)
                                                 << "March 5, 2026 at 4:07 PM";
        QTest::newRow("long with time, German: 24-hour clock")
            << "de_DE" << int(T::LongWithTime) << "5. März 2026 um 16:07";
        QTest::newRow("weekday, German") << "de_DE" << int(T::WeekdayLong) << "Donnerstag, 5. März 2026";
        QTest::newRow("numeric with time, German") << "de_DE" << int(T::NumericWithTime)
                                                   << "05.03.2026, 16:07";
    }

    void dates()
    {
        QFETCH(QString, locale);
        QFETCH(int, format);
        QFETCH(QString, expected);
        useLocale(locale);
        const QDateTime moment(QDate(2026, 3, 5), QTime(15, 7), Qt::UTC);
        QCOMPARE(plain(DateFormats::string(moment, DateFormats::Template(format))), expected);
    }

    // A laptop that travels: after the system's zone changed, dates read in the new zone,
    // though their formatters were built in the old one.
    void datesFollowATimeZoneChange()
    {
        using T = DateFormats::Template;
        useLocale(QStringLiteral("de_DE"));
        const QDateTime moment(QDate(2026, 3, 5), QTime(15, 7), Qt::UTC);
        QCOMPARE(plain(DateFormats::string(moment, T::NumericWithTime)), QStringLiteral("05.03.2026, 16:07"));
        // Only TZ changes here, with no tzset. IcuSupport::systemTimeZoneChanged is what moves the
        // formatters to New York winter time, UTC-5, turning 15:07 UTC into 10:07.
        qputenv("TZ", "America/New_York");
        IcuSupport::systemTimeZoneChanged();
        const QString there = plain(DateFormats::string(moment, T::NumericWithTime));
        // Berlin is restored before any comparison, so a failing QCOMPARE, which returns at once,
        // leaves no New York setting behind.
        qputenv("TZ", "Europe/Berlin");
        IcuSupport::systemTimeZoneChanged();
        QCOMPARE(there, QStringLiteral("05.03.2026, 10:07"));
        QCOMPARE(plain(DateFormats::string(moment, T::NumericWithTime)), QStringLiteral("05.03.2026, 16:07"));
    }

    void stripTime()
    {
        // 29 March 2026 is 23 hours long in Berlin; its start is still local midnight.
        const QDateTime lateEvening(QDate(2026, 3, 29), QTime(21, 30), Qt::UTC);
        const QDateTime start = DateFormats::stripTime(lateEvening);
        QCOMPARE(start.toLocalTime().time(), QTime(0, 0));
        QCOMPARE(start.toLocalTime().date(), QDate(2026, 3, 29));
        // Local midnight is 23:00 UTC on the day before, since the day starts at UTC+1. Midnight
        // to 21:30 UTC is therefore 22 h 30 min, an hour more than the UTC clock face suggests.
        QCOMPARE(start.secsTo(lateEvening), 21 * 3600 + 30 * 60 + 3600);
    }

    void firstWeekday_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("absent") << false << 0 << 1;
        QTest::newRow("0") << true << 0 << 1;
        QTest::newRow("Sunday") << true << 1 << 1;
        QTest::newRow("Monday") << true << 2 << 2;
        QTest::newRow("3") << true << 3 << 1;
        QTest::newRow("7") << true << 7 << 1;
        QTest::newRow("-1") << true << -1 << 1;
    }

    // Only a stored Monday moves the week's start; anything else is Sunday.
    void firstWeekday()
    {
        QFETCH(bool, stored);
        QFETCH(int, value);
        QFETCH(int, expected);
        // Rows with stored set to false write nothing, which tests the value used when no
        // preference exists at all.
        if (stored)
            Preferences::setFirstDayOfTheWeek(value);
        QCOMPARE(DateFormats::firstWeekday(), expected);
    }

    void percent_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<QString>("expected");
        // The fraction is truncated to whole percent: 0.999 gives 99% and 0.6805 gives 68%, so an
        // unfinished span never shows 100%.
        QTest::newRow("never rounds up to 100") << "en_US" << 0.999 << "99%";
        QTest::newRow("one percent") << "en_US" << 0.01 << "1%";
        QTest::newRow("progress of 2 days 1 hour of 3") << "en_US" << 0.6805 << "68%";
        // German puts a space between the figure and the sign.
        QTest::newRow("German") << "de_DE" << 0.5 << "50 %";
    }

    void percent()
    {
        QFETCH(QString, locale);
        QFETCH(double, fraction);
        QFETCH(QString, expected);
        useLocale(locale);
        QCOMPARE(plain(percentString(fraction)), expected);
    }

    void relativeTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QString>("expected");
        // Offsets are seconds from the pinned now. 3 days and 100 s reads "in 3 days", so the
        // extra seconds are dropped in favour of the largest unit.
        QTest::newRow("in 3 days") << "en_US" << qint64(3 * 86400 + 100) << "in 3 days";
        QTest::newRow("past hours") << "en_US" << qint64(-7200) << "2 hours ago";
        QTest::newRow("German") << "de_DE" << qint64(3 * 86400) << "in 3 Tagen";
        // A zero offset reads as future time, "in 0 seconds".
        QTest::newRow("now") << "en_US" << qint64(0) << "in 0 seconds";
    }

    void relativeTime()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, offset);
        QFETCH(QString, expected);
        useLocale(locale);
        QCOMPARE(plain(DateFormats::relativeString(Clock::now().addSecs(offset))), expected);
    }
};

// Builds main with a QCoreApplication rather than a GUI application, then runs the private slots
// in declaration order, each _data slot feeding its test.
QTEST_GUILESS_MAIN(TestFormats)
#include "tst_formats.moc"
