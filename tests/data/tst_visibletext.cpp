#include "VisibleText.h"

#include <QTest>

// Texts from a file shown on a terminal: no control character acts, long ones are cut.
class TestVisibleText : public QObject {
    Q_OBJECT

private slots:
    void showsControlsAsEscapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("Rauchen ✓ 🚬") << QStringLiteral("Rauchen ✓ 🚬");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("escape sequence erasing the line")
            << QStringLiteral("\x1b[2K\rSmoking") << QStringLiteral("\\x1b[2K\\x0dSmoking");
        QTest::newRow("terminal title")
            << QStringLiteral("\x1b]0;owned\x07") << QStringLiteral("\\x1b]0;owned\\x07");
        QTest::newRow("newline and tab")
            << QStringLiteral("a\nb\tc") << QStringLiteral("a\\x0ab\\x09c");
        // The NUL is added as a QChar, so it is a real character of the string and not a
        // terminator.
        QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("x") << QStringLiteral("\\x00x");
        QTest::newRow("DEL") << QStringLiteral("a\x7f") << QStringLiteral("a\\x7f");
        // Like C0 controls and DEL, the C1 character 0x9B takes the two-digit `\x` form.
        QTest::newRow("C1 CSI") << QString(QChar(0x9b)) + QStringLiteral("2J")
                                << QStringLiteral("\\x9b2J");
        QTest::newRow("right-to-left override")
            << QStringLiteral("abc\u202Egpj.exe") << QStringLiteral("abc\\u202egpj.exe");
        QTest::newRow("isolate and zero width")
            << QStringLiteral("\u2067x\u200By\uFEFF") << QStringLiteral("\\u2067x\\u200by\\ufeff");
        QTest::newRow("line separator")
            << QStringLiteral("a\u2028b") << QStringLiteral("a\\u2028b");
        // A character beyond the BMP is built from UCS-4 and takes the eight-digit `\U` form.
        QTest::newRow("tag character")
            << QStringLiteral("a") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("b")
            << QStringLiteral("a\\U000e0041b");
    }
    void showsControlsAsEscapes()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(VisibleText::of(text), shown);
    }

    void cutsLongTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("60 characters stay") << QString(60, u'x') << QString(60, u'x');
        // The ellipsis is added after the 60 kept characters, so a cut result is 61 characters
        // long.
        QTest::newRow("61 are cut") << QString(61, u'x') << QString(60, u'x') + QStringLiteral("…");
        // However long the input, the output has the same size as for 61 characters.
        QTest::newRow("a million characters")
            << QString(1000000, u'n') << QString(60, u'n') + QStringLiteral("…");
        // 61 emoji are 122 UTF-16 units, but 60 emoji are kept. Counting is therefore by
        // character, not by code unit.
        QTest::newRow("emoji count once") << QStringLiteral("🚬").repeated(61)
                                          << QStringLiteral("🚬").repeated(60) + QStringLiteral("…");
    }
    void cutsLongTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(VisibleText::of(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestVisibleText)
#include "tst_visibletext.moc"
