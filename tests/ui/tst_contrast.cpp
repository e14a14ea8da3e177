#include "NamedColors.h"
#include "TextContrast.h"

#include <QTest>

namespace {
// Text as the Material style draws it: near-black in the light look, white in the dark.
QColor styleForeground(bool dark)
{
    return dark ? QColor(255, 255, 255) : QColor(0, 0, 0, 0xDD);
}

const char* look(bool dark)
{
    return dark ? "dark" : "light";
}

QString describe(const QColor& foreground, const QColor& background)
{
    return QStringLiteral("%1 (alpha %2) on %3: %4")
        .arg(foreground.name(), QString::number(foreground.alphaF(), 'f', 2), background.name(),
             QString::number(TextContrast::ratio(foreground, background), 'f', 2));
}
} // namespace

// Every text colour the screens use keeps the guidelines' AA contrast (4.5:1) on the surfaces
// it is drawn on, in the light and the dark look; a colour change that breaks it fails here.
class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void ratioMatchesTheGuidelines_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("expected");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("grey 777 on white") << QColor("#777777") << QColor(Qt::white) << 4.48;
        QTest::newRow("order does not matter") << QColor(Qt::white) << QColor("#777777") << 4.48;
        QTest::newRow("half black on white") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.0;
    }
    void ratioMatchesTheGuidelines()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(double, expected);
        QVERIFY2(qAbs(TextContrast::ratio(foreground, background) - expected) < 0.01,
                 qPrintable(describe(foreground, background)));
    }

    // The pairs of named colours and style colours the screens put text in.
    void textPairs_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        for (const bool dark : {false, true}) {
            const QColor secondary = NamedColors::color(QStringLiteral("secondaryLabelColor"), dark);
            const QColor destructive = NamedColors::color(QStringLiteral("destructiveColor"), dark);
            for (const QColor& surface : NamedColors::textSurfaces(dark)) {
                const QByteArray on = " on " + surface.name().toLatin1() + " " + look(dark);
                QTest::newRow(QByteArray("label" + on).constData()) << styleForeground(dark) << surface;
                QTest::newRow(QByteArray("secondary label" + on).constData()) << secondary << surface;
                QTest::newRow(QByteArray("destructive action" + on).constData()) << destructive << surface;
            }
            for (const char* name : {"quoteGradientStartColor", "quoteGradientEndColor"})
                QTest::addRow("white on %s %s", name, look(dark))
                    << QColor(Qt::white) << NamedColors::color(QString::fromLatin1(name), dark);
        }
    }
    void textPairs()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QVERIFY2(foreground.isValid() && background.isValid(), "a named colour is missing");
        QVERIFY2(TextContrast::ratio(foreground, background) >= TextContrast::minimumRatio,
                 qPrintable(describe(foreground, background)));
    }

    // Habit colours are bright; as text (percentages, tinted buttons, the bars' tint) they take
    // their readable shade, which reads on every surface; white text on a button filled with
    // one takes the filled shade; the picker's check mark on one is black or white.
    void habitColorsAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dark");
        for (int i = 1; i <= NamedColors::habitColorCount; ++i)
            for (const bool dark : {false, true})
                QTest::addRow("habitColor%d %s", i, look(dark))
                    << QStringLiteral("habitColor%1").arg(i) << dark;
    }
    void habitColorsAsText()
    {
        QFETCH(QString, name);
        QFETCH(bool, dark);
        const QColor color = NamedColors::color(name, dark);
        QVERIFY(color.isValid());
        const QColor text = NamedColors::textColor(color, dark);
        for (const QColor& surface : NamedColors::textSurfaces(dark))
            QVERIFY2(TextContrast::ratio(text, surface) >= TextContrast::minimumRatio,
                     qPrintable(describe(text, surface)));
        const QColor fill = NamedColors::fillUnderWhiteText(color);
        QVERIFY2(TextContrast::ratio(Qt::white, fill) >= TextContrast::minimumRatio,
                 qPrintable(describe(Qt::white, fill)));
        // The check mark on the chosen swatch stands out from it as a graphic must (3:1).
        const QColor mark = NamedColors::markOn(color);
        QVERIFY2(TextContrast::ratio(mark, color) >= 3, qPrintable(describe(mark, color)));
        // The shade keeps the colour's hue, so a red stays a red.
        for (const QColor& shade : {text, fill}) {
            if (color.hslSaturation() > 40 && shade.hslSaturation() > 40) {
                const int turn = qAbs(shade.hslHue() - color.hslHue());
                QVERIFY2(qMin(turn, 360 - turn) <= 20,
                         qPrintable(color.name() + QStringLiteral(" became ") + shade.name()));
            }
        }
    }

    void readableShade_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("readable stays as it is") << QColor("#1E3799") << QColor(Qt::white) << true;
        QTest::newRow("too light on white darkens") << QColor("#F7B731") << QColor(Qt::white) << false;
        QTest::newRow("too dark on black lightens") << QColor("#1E3799") << QColor("#1C1C1E") << false;
        QTest::newRow("grey on grey") << QColor("#8E8E93") << QColor("#F2F3F7") << false;
        QTest::newRow("translucent keeps its alpha") << QColor(252, 92, 101, 200) << QColor(Qt::white) << false;
    }
    void readableShade()
    {
        QFETCH(QColor, color);
        QFETCH(QColor, background);
        QFETCH(bool, unchanged);
        const QColor shade = TextContrast::readableOn(color, {background});
        QCOMPARE(shade == color, unchanged);
        QCOMPARE(shade.alpha(), color.alpha());
        QVERIFY2(TextContrast::ratio(shade, background) >= TextContrast::minimumRatio,
                 qPrintable(describe(shade, background)));
        // The nearest shade that reads, not just any: a step back towards the colour fails.
        if (!unchanged) {
            const bool darker = TextContrast::luminance(shade) < TextContrast::luminance(color);
            const QColor back = darker ? shade.lighter(104) : shade.darker(104);
            QVERIFY2(TextContrast::ratio(back, background) < TextContrast::minimumRatio + 0.3,
                     qPrintable(describe(back, background)));
        }
    }

    // Asked for more than any shade can give, the extreme shade comes back rather than nothing.
    void unreachableRatioGivesTheExtreme()
    {
        const QColor shade = TextContrast::readableOn(QColor("#FC5C65"), {QColor("#808080")}, 21);
        QVERIFY(shade.isValid());
        QVERIFY(TextContrast::luminance(shade) < 0.01);
    }
};

QTEST_APPLESS_MAIN(TestContrast)
#include "tst_contrast.moc"
