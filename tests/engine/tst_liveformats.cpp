#include "Clock.h"
#include "DurationFormatter.h"
#include "IcuSupport.h"
#include "PercentFormat.h"

#include <QTest>

#include <unicode/listformatter.h>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

using namespace icu::number;

namespace {
// ICU's own rendering of counted units, item by item and joined by its list formatter: what
// the formatter's kept unit texts and learned list words must add up to.
QString icuJoined(const QLocale& qlocale, UNumberUnitWidth unitWidth,
                  UListFormatterWidth listWidth,
                  const std::vector<std::pair<icu::MeasureUnit, double>>& counts)
{
    const icu::Locale locale = IcuSupport::locale(qlocale);
    UErrorCode status = U_ZERO_ERROR;
    std::vector<icu::UnicodeString> items;
    for (const auto& [unit, count] : counts)
        items.push_back(NumberFormatter::withLocale(locale)
                            .unit(unit)
                            .unitWidth(unitWidth)
                            .precision(Precision::maxFraction(2))
                            .formatDouble(count, status)
                            .toString(status)
                            // The app keeps each number with its unit.
                            .findAndReplace(icu::UnicodeString(u' '), icu::UnicodeString(char16_t(0x00A0))));
    std::unique_ptr<icu::ListFormatter> list(
        icu::ListFormatter::createInstance(locale, ULISTFMT_TYPE_UNITS, listWidth, status));
    icu::UnicodeString joined;
    list->format(items.data(), int32_t(items.size()), joined, status);
    return U_SUCCESS(status) ? IcuSupport::toQString(joined) : QStringLiteral("(ICU failed)");
}

// The whole percentage in a text such as "29%" or "٪٢٩", whatever the digits.
qint64 digitsOf(const QString& text)
{
    qint64 value = 0;
    for (const QChar c : text)
        if (c.isDigit())
            value = value * 10 + c.digitValue();
    return value;
}
} // namespace

// The per-second texts are put together from kept pieces (unit texts of small counts, the
// list's words, the month last counted) and rebuilt only when they change: they must read
// exactly as the formatter's plain calls and ICU itself would.
class TestLiveFormats : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        Clock::reset();
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    void joinsAsIcuDoes_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char* name : {"en_US", "de_DE", "fr_FR", "es_ES", "he_IL", "ar_EG", "fa_IR",
                                 "ru_RU", "pl_PL", "ja_JP", "zh_CN", "ko_KR", "hi_IN", "th_TH",
                                 "tr_TR", "nl_NL", "pt_BR", "it_IT"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void joinsAsIcuDoes()
    {
        QFETCH(QString, locale);
        const QLocale qlocale(locale);
        QLocale::setDefault(qlocale);
        const auto day = icu::MeasureUnit::getDay(), hour = icu::MeasureUnit::getHour(),
                   minute = icu::MeasureUnit::getMinute(), second = icu::MeasureUnit::getSecond();
        // Every number of parts, with counts that read as one, as a few and as many.
        QCOMPARE(DurationFormatter::counterAbbreviated(4, true),
                 icuJoined(qlocale, UNUM_UNIT_WIDTH_NARROW, ULISTFMT_WIDTH_NARROW, {{second, 4}}));
        QCOMPARE(DurationFormatter::counterAbbreviated(61, true),
                 icuJoined(qlocale, UNUM_UNIT_WIDTH_NARROW, ULISTFMT_WIDTH_NARROW,
                           {{minute, 1}, {second, 1}}));
        QCOMPARE(DurationFormatter::counterAbbreviated(2 * 3600 + 5 * 60 + 22, true),
                 icuJoined(qlocale, UNUM_UNIT_WIDTH_NARROW, ULISTFMT_WIDTH_NARROW,
                           {{hour, 2}, {minute, 5}, {second, 22}}));
        QCOMPARE(DurationFormatter::counterAbbreviated(21 * 86400 + 3 * 3600 + 11 * 60 + 59, true),
                 icuJoined(qlocale, UNUM_UNIT_WIDTH_NARROW, ULISTFMT_WIDTH_NARROW,
                           {{day, 21}, {hour, 3}, {minute, 11}, {second, 59}}));
        QCOMPARE(DurationFormatter::counterShort(86400 + 60, false),
                 icuJoined(qlocale, UNUM_UNIT_WIDTH_SHORT, ULISTFMT_WIDTH_SHORT,
                           {{day, 1}, {hour, 0}, {minute, 1}}));
        QCOMPARE(DurationFormatter::timeAmountFull(5 * 3600 + 2 * 60),
                 icuJoined(qlocale, UNUM_UNIT_WIDTH_FULL_NAME, ULISTFMT_WIDTH_WIDE,
                           {{hour, 5}, {minute, 2}}));
        // Counts past the kept ones are formatted as they come.
        QCOMPARE(DurationFormatter::timeAmountFull(250 * 3600 + 60),
                 icuJoined(qlocale, UNUM_UNIT_WIDTH_FULL_NAME, ULISTFMT_WIDTH_WIDE,
                           {{hour, 250}, {minute, 1}}));
    }

    // The live counter follows its value second by second, also across the turn of a month,
    // a daylight-saving change (the tests run in Europe/Berlin) and a start ahead.
    void liveCounterReadsAsThePlainCall_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("until");
        QTest::addColumn<qint64>("step");
        QTest::addColumn<QString>("counting");
        QTest::newRow("abstinence across February and the spring change")
            << QDateTime(QDate(2026, 2, 26), QTime(0, 0), Qt::LocalTime)
            << QDateTime(QDate(2026, 4, 2), QTime(0, 0), Qt::LocalTime) << qint64(3599)
            << "abstinence";
        QTest::newRow("abstinence second by second over a month's turn")
            << QDateTime(QDate(2026, 2, 28), QTime(9, 59, 0), Qt::LocalTime)
            << QDateTime(QDate(2026, 2, 28), QTime(10, 1, 0), Qt::LocalTime) << qint64(1)
            << "abstinence";
        QTest::newRow("time left to a goal shrinking")
            << QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::LocalTime)
            << QDateTime(QDate(2026, 3, 1), QTime(0, 0), Qt::LocalTime) << qint64(7201)
            << "time left";
        QTest::newRow("a start ahead")
            << QDateTime(QDate(2025, 11, 20), QTime(0, 0), Qt::LocalTime)
            << QDateTime(QDate(2026, 1, 31), QTime(11, 0), Qt::LocalTime) << qint64(5003)
            << "abstinence";
    }

    void liveCounterReadsAsThePlainCall()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, until);
        QFETCH(qint64, step);
        QFETCH(QString, counting);
        const QDateTime start(QDate(2026, 1, 31), QTime(10, 0, 0, 400), Qt::LocalTime);
        const QDateTime goal(QDate(2026, 5, 3), QTime(7, 30), Qt::LocalTime);
        DurationFormatter::LiveCounter live;
        QString shown;
        int changes = 0;
        for (QDateTime at = from; at <= until; at = at.addSecs(step)) {
            Clock::setNow(at);
            const double seconds = counting == QLatin1String("abstinence")
                                       ? double(start.msecsTo(at)) / 1000
                                       : double(at.msecsTo(goal)) / 1000;
            const QString plain = DurationFormatter::counterAbbreviated(seconds, true);
            const bool changed = live.update(seconds, true);
            QCOMPARE(live.text(), plain);
            QCOMPARE(changed, plain != shown);
            changes += changed;
            shown = plain;
            // Asked again within the same second: nothing to rebuild.
            QVERIFY(!live.update(seconds, true));
        }
        QVERIFY(changes > 1);
    }

    // The whole percentage worked out for the cards' memo is the one the text shows, also for
    // fractions a hair off a whole percent either way.
    void shownPercentMatchesTheText()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QList<double> fractions = {0.0, 1e-9, 0.29, 0.57, 0.999, 0.9999999, 1.0, 12.345, 1234.5};
        for (int k = 0; k <= 300; ++k) {
            const double exact = k / 100.0;
            fractions << exact << std::nextafter(exact, 0.0) << std::nextafter(exact, 10.0)
                      << k / 1000.0 << (k + 0.5) / 300.0;
        }
        for (const double fraction : std::as_const(fractions)) {
            const std::optional<qint64> shown = shownPercent(fraction);
            QVERIFY2(shown.has_value(), qPrintable(QString::number(fraction, 'g', 17)));
            QCOMPARE(*shown, digitsOf(percentString(fraction)));
        }
        QVERIFY(!shownPercent(-0.001));
        QVERIFY(!shownPercent(std::numeric_limits<double>::infinity()));
        QVERIFY(!shownPercent(std::nan("")));
    }
};

QTEST_GUILESS_MAIN(TestLiveFormats)
#include "tst_liveformats.moc"
