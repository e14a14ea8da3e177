/*
 * Pins the clock to an evening in local Berlin time and checks the quote of the day: how whole
 * days since the first quote are counted, how the list wraps and restarts when the clock goes
 * back, how a stored text splits into quote and author, that each listed locale gives every quote
 * an author, and when a hidden quote returns. init makes a fresh TestEnvironment, loads the en_US
 * table and pins the clock to start, so every test counts from the same instant. cleanup drops the
 * environment again.
 */
#include "Clock.h"
#include "Localization.h"
#include "Preferences.h"
#include "QuoteManager.h"
#include "TestEnvironment.h"

#include <QTest>

// Quote of the day with a pinned clock in Berlin time.
class TestQuotes : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Local rather than UTC, so the daylight-saving row and the midnight checks in
    // hiddenUntilTheNextCalendarDay follow wall-clock rules.
    const QDateTime start{QDate(2026, 3, 27), QTime(20, 0)}; // local time

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Clock::setNow(start);
    }
    void cleanup() { env.reset(); }

    void daysCountIn24HourSteps_data()
    {
        QTest::addColumn<qint64>("hoursLater");
        QTest::addColumn<int>("days");
        QTest::newRow("first day") << qint64(0) << 0;
        // Twelve hours on from the evening start is past midnight, on the next calendar day, yet
        // the count is still 0: days are counted in whole 24-hour steps, not calendar days.
        QTest::newRow("next morning, not 24 hours") << qint64(12) << 0;
        // The clocks go forward on 29 March: 47 hours of real time are 48 of wall clock.
        QTest::newRow("over the daylight-saving night") << qint64(47) << 2;
        // 72 × 24 = 1728 hours gives exactly 72 days.
        QTest::newRow("72 days") << qint64(72 * 24) << 72;
    }

    void daysCountIn24HourSteps()
    {
        QFETCH(qint64, hoursLater);
        QFETCH(int, days);
        // In a fresh environment this first call is what leaves the first quote marked as shown,
        // as the next line checks, so the later count runs from the pinned start.
        QCOMPARE(QuoteManager::daysSinceFirstQuote(), 0);
        QVERIFY(Preferences::isFirstQuoteWasShown());
        // Clock::advance takes seconds; for example, 47 hours become 47 × 3600 = 169200 seconds.
        Clock::advance(hoursLater * 3600);
        QCOMPARE(QuoteManager::daysSinceFirstQuote(), days);
    }

    void listWrapsAfterTheLast()
    {
        QuoteManager::quoteOfTheDay();
        // 72 days on from the first quote gives quote.72, which the check below expects as the
        // last one.
        Clock::advance(72 * 86400);
        const auto last = QuoteManager::quoteOfTheDay();
        QCOMPARE(last, QuoteManager::split(Localization::text("quote.72")));
        // One more day wraps to quote.0, and the day count restarts at 0.
        Clock::advance(86400);
        QCOMPARE(QuoteManager::quoteOfTheDay(), QuoteManager::split(Localization::text("quote.0")));
        QCOMPARE(QuoteManager::daysSinceFirstQuote(), 0);
    }

    void clockSetBackStartsOver()
    {
        QuoteManager::quoteOfTheDay();
        // Three days before the first quote, quote.0 is shown again and the count restarts at 0
        // rather than going negative.
        Clock::advance(-3 * 86400);
        QCOMPARE(QuoteManager::quoteOfTheDay(), QuoteManager::split(Localization::text("quote.0")));
        QCOMPARE(QuoteManager::daysSinceFirstQuote(), 0);
    }

    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("author");
        QTest::newRow("en dash") << "Well begun is half done. – Aristotle" << "Well begun is half done." << "Aristotle";
        // Tabs count as the space around the dash, and the trailing space is trimmed off the
        // author.
        QTest::newRow("hyphen and tabs") << "Go on.\t-\tSomeone " << "Go on." << "Someone";
        // Both dashes have spaces around them; only the last one splits, so " - " stays inside the
        // quote.
        QTest::newRow("last of several") << "A - B — C" << "A - B" << "C";
        // A hyphen inside a word has no spaces around it, so nothing splits and the author is
        // empty.
        QTest::newRow("dash without spaces") << "Well-being matters" << "Well-being matters" << "";
        QTest::newRow("none") << "Just words" << "Just words" << "";
    }

    void split()
    {
        QFETCH(QString, text);
        QFETCH(QString, quote);
        QFETCH(QString, author);
        QCOMPARE(QuoteManager::split(text), (std::pair<QString, QString>(quote, author)));
    }

    void everyQuoteHasAnAuthor_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_US", "de_DE", "fr_FR", "es_ES", "it_IT", "pt_BR"})
            QTest::newRow(locale) << locale;
    }
    void everyQuoteHasAnAuthor()
    {
        QFETCH(QString, locale);
        Localization::configure(QLocale(locale));
        // Confirms that the locale loaded its own table, so the loop below checks that language's
        // quotes.
        QCOMPARE(Localization::language(), Localization::tableLanguage(QLocale(locale)));
        for (int i = 0; i < QuoteManager::quoteCount; ++i) {
            const auto [quote, author] = QuoteManager::split(Localization::text(QStringLiteral("quote.%1").arg(i)));
            const QString where = QStringLiteral("%1 quote.%2: %3 | %4").arg(locale).arg(i).arg(quote, author);
            // A result that starts with the key prefix is treated as a missing entry.
            QVERIFY2(!quote.startsWith(QLatin1String("quote.")) && !author.isEmpty(), qPrintable(where));
            // Only the last dash parts the author off; what is left reads as one quote.
            QVERIFY2(!author.contains(QStringLiteral(" – ")) && quote.trimmed() == quote && !quote.isEmpty(),
                     qPrintable(where));
        }
        Localization::configure(QLocale(QStringLiteral("en_US")));
    }

    void hiddenUntilTheNextCalendarDay()
    {
        QVERIFY(QuoteManager::isQuoteVisibleToday());
        // Hiding stores the current time; the quote stays hidden up to one second before midnight
        // and shows again at midnight.
        Preferences::setTimeOfDayWhenHideQuoteOfTheDay(Clock::now());
        QVERIFY(!QuoteManager::isQuoteVisibleToday());
        Clock::setNow(QDateTime(QDate(2026, 3, 27), QTime(23, 59, 59)));
        QVERIFY(!QuoteManager::isQuoteVisibleToday());
        Clock::setNow(QDateTime(QDate(2026, 3, 28), QTime(0, 0)));
        QVERIFY(QuoteManager::isQuoteVisibleToday());
    }
};

QTEST_GUILESS_MAIN(TestQuotes)
#include "tst_quotes.moc"
