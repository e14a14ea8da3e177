/*
 * Qt Test cases for the UI kit's helpers. Data-driven checks pair a _data slot, which declares
 * columns and adds named rows, with a slot of the same name that fetches one row per run and
 * compares. The other slots build their own objects and check them directly. The cases cover
 * validation and the dialog that follows it, interval wheels, colours and gradients, a soft
 * rounded rectangle both as a triangle mesh and as pixels, visibility states, a timer thread and
 * image edits.
 */
#include "AlertDialog.h"
#include "ColorHelpers.h"
#include "ImageHelpers.h"
#include "RepeatingTimer.h"
#include "SoftRoundedRect.h"
#include "SoftRoundedRectImage.h"
#include "TextInputDialog.h"
#include "TextValidationRule.h"
#include "TimeIntervalPicker.h"
#include "VisibilityState.h"

#include <QQuickItem>

#include <QSignalSpy>
#include <QTest>

// Registers TextValidationRule with the meta-type system, so addColumn and QFETCH can carry it as
// row data.
Q_DECLARE_METATYPE(TextValidationRule)

class TestKit : public QObject {
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<TextValidationRule>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // The pattern has no anchors, yet the rows with "12a" and "a12" expect rejection, so the
        // rule must match the whole text.
        const auto digits = TextValidationRule::regularExpression(QRegularExpression("[0-9]+"));
        QTest::newRow("digits") << digits << "12" << true;
        QTest::newRow("digits then a letter") << digits << "12a" << false;
        QTest::newRow("letter then digits") << digits << "a12" << false;
        const auto money = TextValidationRule::money();
        // Money accepts a whole number or exactly two decimals with either '.' or ','; the next
        // rows reject one decimal, a trailing mark and three decimals.
        for (const char* text : {"12", "12.50", "12,50"})
            QTest::newRow(text) << money << QString::fromLatin1(text) << true;
        for (const char* text : {"12.5", "12.", "1.234"})
            QTest::newRow(text) << money << QString::fromLatin1(text) << false;
        // Without restriction even empty text passes; nonEmpty rejects only the empty text, so a
        // single space counts.
        QTest::newRow("no restriction, empty") << TextValidationRule::noRestriction() << "" << true;
        QTest::newRow("non-empty, empty") << TextValidationRule::nonEmpty() << "" << false;
        QTest::newRow("non-empty, a space") << TextValidationRule::nonEmpty() << " " << true;
        // A predicate rule accepts whatever the callable returns true for.
        QTest::newRow("predicate") << TextValidationRule::predicate([](const QString& t) {
            return t.startsWith('#');
        }) << "#1" << true;
    }

    void rules()
    {
        QFETCH(TextValidationRule, rule);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(rule.accepts(text), accepted);
    }

    void dialogFollowsItsRule()
    {
        std::optional<TextInputResult> result;
        TextInputDialog dialog(QStringLiteral("Name"), QString(), QStringLiteral("Cancel"),
                               QStringLiteral("Save"), TextValidationRule::nonEmpty(), {},
                               [&](const TextInputResult& r) { result = r; });
        // Counts okEnabledChanged emissions, so the test can confirm the signal fires only when
        // the enabled state actually flips.
        QSignalSpy enabled(&dialog, &TextInputDialog::okEnabledChanged);
        // The initial text is empty and the rule is nonEmpty, so OK starts disabled, Return is
        // refused, and ok() produces no result.
        QVERIFY(!dialog.isOkEnabled());
        QVERIFY(!dialog.returnPressed());
        dialog.ok();
        QVERIFY(!result);
        dialog.setText(QStringLiteral("S"));
        QVERIFY(dialog.isOkEnabled());
        dialog.setText(QString());
        QVERIFY(!dialog.isOkEnabled());
        // Two emissions: one enabling on "S" and one disabling on the empty text.
        QCOMPARE(enabled.count(), 2);
        dialog.setText(QStringLiteral("Sugar"));
        // With valid text, Return is accepted and answers ok with the current text.
        QVERIFY(dialog.returnPressed());
        QCOMPARE(result->kind, TextInputResult::Kind::ok);
        QCOMPARE(result->text, QStringLiteral("Sugar"));
        dialog.cancel(); // answers once only
        QCOMPARE(result->kind, TextInputResult::Kind::ok);
    }

    void moneyFieldStartsFromTheAmount()
    {
        // Fixes the locale so that the prefilled amount uses '.' as its decimal mark.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        TextInputDialog prefilled(
            QStringLiteral("Cost"), QString(), QStringLiteral("Cancel"), QStringLiteral("Save"),
            TextValidationRule::money(),
            [](TextInputDialog& d) { AlertDialog::configureMoneyField(d, 12.5); }, {});
        // Shown as a money text the rule accepts, so the user's own amount can be confirmed.
        QCOMPARE(prefilled.text(), QStringLiteral("12.50"));
        // configureMoneyField also switches the field to a decimal keypad.
        QVERIFY(prefilled.hasDecimalKeypad());
        // The prefilled "12.50" passes the money rule, so OK is enabled from the start.
        QVERIFY(prefilled.isOkEnabled());
        std::optional<TextInputResult> result;
        // An amount of 0 prefills nothing, so the field opens empty.
        TextInputDialog empty(
            QStringLiteral("Cost"), QString(), QStringLiteral("Cancel"), QStringLiteral("Save"),
            TextValidationRule::money(),
            [](TextInputDialog& d) { AlertDialog::configureMoneyField(d, 0); },
            [&](const TextInputResult& r) { result = r; });
        QCOMPARE(empty.text(), QString());
        empty.cancel();
        // Cancel answers with the cancel kind through the result callback.
        QCOMPARE(result->kind, TextInputResult::Kind::cancel);
    }

    void timeIntervalSheet_data()
    {
        QTest::addColumn<double>("initialSeconds");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        // 5400 s is 90 minutes, shown as 1 hour and 30 minutes.
        QTest::newRow("an hour and a half") << 5400.0 << 1 << 30;
        QTest::newRow("nothing") << 0.0 << 0 << 0;
        // 1440 minutes exceeds the 1439 maximum, and the picker shows 0:00 instead of clamping to
        // 23:59.
        QTest::newRow("above the maximum") << 1440 * 60.0 << 0 << 0;
        QTest::newRow("the maximum") << 1439 * 60.0 << 23 << 59;
    }

    void timeIntervalSheet()
    {
        QFETCH(double, initialSeconds);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        TimeIntervalPicker picker(1439);
        // Seconds are truncated to whole minutes before being set; seconds() then rebuilds the
        // total as hours × 3600 + minutes × 60.
        picker.setMinutesValue(int(initialSeconds / 60));
        QCOMPARE(picker.hours(), hours);
        QCOMPARE(picker.minutes(), minutes);
        QCOMPARE(picker.seconds(), hours * 3600.0 + minutes * 60.0);
        // Component 0's selected row is the hour and component 1's is the minute.
        QCOMPARE(picker.selectedRow(0), hours);
        QCOMPARE(picker.selectedRow(1), minutes);
    }

    void wheels()
    {
        TimeIntervalPicker picker(1439);
        // A maximum of 1439 minutes gives two wheels: 24 hour rows (0–23) and 60 minute rows.
        QCOMPARE(picker.componentCount(), 2);
        QCOMPARE(picker.rowCount(0), 24);
        QCOMPARE(picker.rowCount(1), 60);
        // Row titles are zero-padded to two digits.
        QCOMPARE(TimeIntervalPicker::rowTitle(7), QStringLiteral("07"));
        QCOMPARE(TimeIntervalPicker::rowTitle(42), QStringLiteral("42"));
        QList<double> heard;
        picker.intervalChangeListener = [&](double seconds) { heard << seconds; };
        // Each selection reports the new total. Minute 45 gives 2700 s; choosing hour 23
        // afterwards leaves the minute at 0 and reports 82800 s, not 85500 s.
        picker.selectRow(1, 45);
        picker.selectRow(0, 23);
        QCOMPARE(picker.minutes(), 0);
        QCOMPARE(picker.rowCount(1), 60);
        QCOMPARE(heard, (QList<double>{45 * 60.0, 23 * 3600.0}));

        // The default hour: an hour wheel of 0 and 1 and 61 minute rows.
        TimeIntervalPicker anHour;
        QCOMPARE(anHour.componentCount(), 2);
        // The default picker's minute wheel runs from 0 to 60, so 60 minutes stays 60 minutes and
        // 0 hours instead of becoming one hour.
        QCOMPARE(anHour.rowCount(1), 61);
        anHour.setMinutesValue(60);
        QCOMPARE(anHour.minutes(), 60);
        QCOMPARE(anHour.hours(), 0);

        // A maximum under an hour gives a single wheel with rows 0 to 20.
        TimeIntervalPicker minutesOnly(20);
        QCOMPARE(minutesOnly.componentCount(), 1);
        QCOMPARE(minutesOnly.rowCount(0), 21);

        // A maximum of 150 minutes is 2 hours 30 minutes, so on hour 2 the minute wheel stops at
        // 30 (31 rows).
        TimeIntervalPicker shortLast(150);
        shortLast.selectRow(0, 2);
        QCOMPARE(shortLast.rowCount(1), 31);
    }

    void colorFromHex_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QColor>("color");
        // Every text that cannot be read gives black, including one with a leading '#'; only six
        // bare hex digits in either case are read.
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        QTest::newRow("unreadable") << "zz" << QColor(0, 0, 0);
        QTest::newRow("number sign") << "#FFFFFF" << QColor(0, 0, 0);
        QTest::newRow("black") << "000000" << QColor(0, 0, 0);
        QTest::newRow("white") << "FFFFFF" << QColor(255, 255, 255);
        QTest::newRow("coral") << "FF6378" << QColor(255, 99, 120);
        QTest::newRow("lower case") << "fc5c65" << QColor(252, 92, 101);
    }

    void colorFromHex()
    {
        QFETCH(QString, hex);
        QFETCH(QColor, color);
        // Compares rgb() values so that only the colour channels count.
        QCOMPARE(ColorHelpers::colorFromHex(hex).rgb(), color.rgb());
    }

    void brightness()
    {
        // The base value is 0.7. An adjustment of −60 gives 0.7 × 0.4 = 0.28, +100 reaches the
        // full 1.0, and 0 leaves the saturation untouched.
        const QColor base = QColor::fromHsvF(0.5f, 0.5f, 0.7f);
        QCOMPARE(ColorHelpers::adjusted(base, 100).valueF(), 1.0f);
        QVERIFY(qAbs(ColorHelpers::adjusted(base, -60).valueF() - 0.28f) < 0.01f);
        QCOMPARE(ColorHelpers::adjusted(base, 0).hsvSaturationF(), base.hsvSaturationF());
    }

    void gradientDirections_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("end");
        // Points are in a unit box with y pointing down, so 90° runs from the bottom edge (y = 1)
        // to the top (y = 0), and 45° from bottom-left to top-right.
        QTest::newRow("0: left to right") << 0.0 << QPointF(0, 0.5) << QPointF(1, 0.5);
        QTest::newRow("90: bottom to top") << 90.0 << QPointF(0.5, 1) << QPointF(0.5, 0);
        QTest::newRow("270: top to bottom") << 270.0 << QPointF(0.5, 0) << QPointF(0.5, 1);
        QTest::newRow("45: corner to corner") << 45.0 << QPointF(0, 1) << QPointF(1, 0);
    }

    void gradientDirections()
    {
        QFETCH(double, angle);
        QFETCH(QPointF, start);
        QFETCH(QPointF, end);
        const auto [s, e] = ColorHelpers::gradientPoints(angle);
        // On failure, prints the start point that was actually computed.
        QVERIFY2(qAbs(s.x() - start.x()) < 1e-9 && qAbs(s.y() - start.y()) < 1e-9,
                 qPrintable(QStringLiteral("%1,%2").arg(s.x()).arg(s.y())));
        QVERIFY(qAbs(e.x() - end.x()) < 1e-9 && qAbs(e.y() - end.y()) < 1e-9);
    }

    // The mesh of a soft rounded rectangle: it covers exactly the rectangle grown by half the
    // feather, fades to nothing at that edge, runs the gradient from end to end, and never
    // turns inside out, however small the rectangle or wide the feather.
    void softRoundedRectMesh_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("feather");
        QTest::newRow("card edge") << QSizeF(300, 120) << 16.0 << 1.0;
        QTest::newRow("shadow") << QSizeF(300, 120) << 18.0 << 6.0;
        QTest::newRow("capsule") << QSizeF(200, 48) << 24.0 << 5.0;
        // The radius is larger than half of the height of 20.
        QTest::newRow("radius beyond half") << QSizeF(40, 20) << 50.0 << 2.0;
        // A feather wider than the whole 6×4 rectangle.
        QTest::newRow("feather wider than it") << QSizeF(6, 4) << 2.0 << 20.0;
        // With no feather, half is 0 and the edge-alpha check below is skipped.
        QTest::newRow("square corners, hard edge") << QSizeF(10, 10) << 0.0 << 0.0;
    }

    void softRoundedRectMesh()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, radius);
        QFETCH(qreal, feather);
        SoftRoundedRect::Shape shape;
        shape.size = size;
        shape.radius = radius;
        shape.feather = feather;
        shape.startColor = QColor(255, 0, 0);
        shape.endColor = QColor(0, 0, 255);
        // An angle of 270 runs the gradient from top to bottom, so upper vertices should be red
        // and lower ones blue.
        shape.angle = 270;
        const QList<SoftRoundedRect::Vertex> mesh = SoftRoundedRect::triangles(shape);
        QVERIFY(!mesh.isEmpty());
        // The mesh is a flat vertex list, three vertices per triangle.
        QCOMPARE(mesh.size() % 3, 0);

        const qreal half = feather / 2;
        QRectF bounds;
        double area = 0;
        for (qsizetype i = 0; i < mesh.size(); i += 3) {
            const auto& a = mesh[i];
            const auto& b = mesh[i + 1];
            const auto& c = mesh[i + 2];
            // One winding throughout: no triangle is folded over its neighbours.
            const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            // The cross product is twice the signed area; a tiny negative tolerance allows for
            // rounding.
            QVERIFY2(cross >= -1e-6, qPrintable(QStringLiteral("triangle %1 turned over").arg(i / 3)));
            area += cross / 2;
            // Each vertex is widened by 1e-9, because QRectF union ignores rectangles of zero
            // size.
            for (const auto* v : {&a, &b, &c})
                bounds |= QRectF(v->x, v->y, 0, 0).normalized().adjusted(0, 0, 1e-9, 1e-9);
        }
        // For the "shadow" row, a 300×120 rectangle with feather 6 grows to (−3, −3) through (303,
        // 123).
        const QRectF expected = QRectF(QPointF(0, 0), size).adjusted(-half, -half, half, half);
        QVERIFY(qAbs(bounds.left() - expected.left()) < 1e-3);
        QVERIFY(qAbs(bounds.top() - expected.top()) < 1e-3);
        QVERIFY(qAbs(bounds.right() - expected.right()) < 1e-3);
        QVERIFY(qAbs(bounds.bottom() - expected.bottom()) < 1e-3);
        // Covered once, never twice: the area is at most the grown rectangle's.
        QVERIFY(area <= expected.width() * expected.height() + 1e-3);

        // Points on the outer edge are clear; the top is red and the bottom blue.
        for (const auto& v : mesh) {
            // Only when there is a feather: every vertex lying on the grown outer edge must have
            // alpha 0.
            if (half > 0 && (qAbs(v.x - expected.left()) < 1e-3 || qAbs(v.x - expected.right()) < 1e-3
                             || qAbs(v.y - expected.top()) < 1e-3 || qAbs(v.y - expected.bottom()) < 1e-3))
                QCOMPARE(v.a, uchar(0));
        }
        // Skipped when half the feather reaches half the height, as in the 6×4 row with feather
        // 20.
        if (half < size.height() / 2) {
            // This comparator ranks fully transparent vertices last, so min_element finds the
            // highest visible vertex.
            const auto top = std::min_element(mesh.cbegin(), mesh.cend(), [](const auto& l, const auto& r) {
                return l.a == 0 ? false : r.a == 0 ? true : l.y < r.y;
            });
            // This comparator ranks transparent vertices first, so max_element finds the lowest
            // visible vertex.
            const auto bottom = std::max_element(mesh.cbegin(), mesh.cend(), [](const auto& l, const auto& r) {
                return l.a == 0 ? true : r.a == 0 ? false : l.y < r.y;
            });
            QVERIFY(top->r > top->b);
            QVERIFY(bottom->b > bottom->r);
        }
    }

    void softRoundedRectEmptyDrawsNothing()
    {
        SoftRoundedRect::Shape shape;
        // Zero width must give no triangles and a null image, whatever the scale.
        shape.size = QSizeF(0, 40);
        shape.startColor = Qt::black;
        QVERIFY(SoftRoundedRect::triangles(shape).isEmpty());
        QVERIFY(SoftRoundedRectImage::render(shape, 2).isNull());
    }

    // The same shape as pixels (for the software renderer): it covers the rectangle grown by
    // half the feather at the screen's scale, is opaque inside, fades linearly over the
    // feather centred on the edge, leaves the corners beyond the rounding clear, and runs the
    // gradient from top to bottom.
    void softRoundedRectImage_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("feather");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("card edge") << QSizeF(300, 120) << 16.0 << 1.0 << 1.0;
        QTest::newRow("shadow") << QSizeF(300, 120) << 18.0 << 6.0 << 1.0;
        QTest::newRow("capsule, high density") << QSizeF(200, 48) << 24.0 << 5.0 << 2.0;
        // A non-integer size at scale 1.25 tests the rounding up of the image size.
        QTest::newRow("fractional scale") << QSizeF(161.5, 40.25) << 10.0 << 3.0 << 1.25;
        QTest::newRow("square corners, hard edge") << QSizeF(10, 10) << 0.0 << 0.0 << 1.0;
    }

    void softRoundedRectImage()
    {
        QFETCH(QSizeF, size);
        QFETCH(qreal, radius);
        QFETCH(qreal, feather);
        QFETCH(qreal, scale);
        SoftRoundedRect::Shape shape;
        shape.size = size;
        shape.radius = radius;
        shape.feather = feather;
        shape.startColor = QColor(255, 0, 0);
        shape.endColor = QColor(0, 0, 255);
        shape.angle = 270;
        const QImage image = SoftRoundedRectImage::render(shape, scale);
        const qreal half = feather / 2;
        const QRectF bounds = SoftRoundedRectImage::bounds(shape);
        QCOMPARE(bounds, QRectF(QPointF(0, 0), size).adjusted(-half, -half, half, half));
        // The scaled bounds are rounded up to whole pixels; "card edge" gives bounds of 301×121,
        // so a 301×121 image at scale 1.
        QCOMPARE(image.size(), QSize(int(std::ceil(bounds.width() * scale)), int(std::ceil(bounds.height() * scale))));

        // Along the middle row the left edge fades as a straight edge does: one pixel at least.
        const int row = int(image.height() / 2);
        // At least one device pixel wide, so even a hard edge fades across one pixel.
        const qreal band = std::max(feather, 1 / scale);
        for (int column = 0; column < image.width() / 2; ++column) {
            // x is the pixel centre in shape coordinates. Alpha ramps from 0 at −band/2 to 255 at
            // +band/2. For "shadow", column 0 has x = −2.5, giving 0.5 − 2.5/6 ≈ 0.083 and an
            // expected alpha of 21.
            const qreal x = bounds.left() + (column + 0.5) / scale;
            const int expected = int(std::lround(255 * std::clamp(0.5 + x / band, 0.0, 1.0)));
            // Allows one unit of difference for rounding.
            QVERIFY2(qAbs(qAlpha(image.pixel(column, row)) - expected) <= 1,
                     qPrintable(QStringLiteral("column %1: %2, not %3")
                                    .arg(column).arg(qAlpha(image.pixel(column, row))).arg(expected)));
        }
        // A corner beyond the rounding and its fade is clear.
        if (radius > 2 * band)
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The gradient: red at the top, blue at the bottom, both opaque.
        const int column = image.width() / 2;
        // Converts a shape y to a pixel row, truncating toward the top.
        const auto rowAt = [&](qreal y) { return int((y - bounds.top()) * scale); };
        // Samples one feather width (at least 1) inside the top and bottom edges, where the shape
        // is fully opaque.
        const QRgb top = image.pixel(column, rowAt(std::max(feather, 1.0)));
        const QRgb bottom = image.pixel(column, rowAt(size.height() - std::max(feather, 1.0)));
        QCOMPARE(qAlpha(top), 255);
        QCOMPARE(qAlpha(bottom), 255);
        QVERIFY(qRed(top) > qBlue(top));
        QVERIFY(qBlue(bottom) > qRed(bottom));
    }

    void visibilityStates()
    {
        QQuickItem item;
        VisibilityState state(&item);
        QCOMPARE(state.state(), QStringLiteral("visible"));
        // "invisible" keeps the item visible but sets its opacity to 0, while "gone" hides it;
        // setting "gone" twice must be harmless.
        state.setState(QStringLiteral("invisible"));
        QVERIFY(item.isVisible());
        QCOMPARE(item.opacity(), 0.0);
        state.setState(QStringLiteral("gone"));
        state.setState(QStringLiteral("gone"));
        QVERIFY(!item.isVisible());
        QCOMPARE(state.state(), QStringLiteral("gone"));
        state.setState(QStringLiteral("visible"));
        QVERIFY(item.isVisible());
        QCOMPARE(item.opacity(), 1.0);
        // Returning to "visible" restores full opacity and leaves the item enabled.
        QVERIFY(item.isEnabled());
    }

    void repeatingTimerRunsOffTheMainThread()
    {
        // Atomic because the handler runs on a thread other than the test's.
        std::atomic<int> ticks = 0;
        std::atomic<bool> offMain = true;
        QThread* main = QThread::currentThread();
        {
            RepeatingTimer timer(0.01);
            timer.eventHandler = [&] {
                // Stays true only if every tick ran off the main thread.
                offMain = offMain && QThread::currentThread() != main;
                ++ticks;
            };
            timer.resume();
            // Polls, running the event loop, until three ticks arrive or the timeout expires.
            QTRY_VERIFY(ticks >= 3);
            timer.suspend();
            QCOMPARE(timer.state(), RepeatingTimer::State::suspended);
        }
        // The timer is destroyed at the end of the scope above, so no tick may arrive during the
        // 50 ms wait.
        const int afterRelease = ticks;
        QTest::qWait(50);
        QCOMPARE(int(ticks), afterRelease);
        QVERIFY(offMain);
    }

    void images()
    {
        QImage square(20, 20, QImage::Format_ARGB32_Premultiplied);
        square.fill(Qt::red);
        const QImage round = ImageHelpers::rounded(square, 10);
        // Rounding with radius 10 clears the corner pixel and keeps the centre red.
        QCOMPARE(qAlpha(round.pixel(0, 0)), 0);
        QCOMPARE(QColor(round.pixel(10, 10)), QColor(Qt::red));
        // bordered returns a result that can be empty; here the edge column turns blue and the
        // centre stays red.
        const auto framed = ImageHelpers::bordered(square, Qt::blue, 0, 2);
        QVERIFY(framed);
        QCOMPARE(QColor(framed->pixel(0, 10)), QColor(Qt::blue));
        QCOMPARE(QColor(framed->pixel(10, 10)), QColor(Qt::red));
        // A null image gives an empty result.
        QVERIFY(!ImageHelpers::bordered(QImage(), Qt::blue, 4, 2));
        // Tinting replaces the colour of opaque pixels with the tint.
        QCOMPARE(QColor(ImageHelpers::tinted(square, Qt::green).pixel(5, 5)), QColor(Qt::green));
    }
};

// Generates main for this class; the .moc include that follows is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestKit)
#include "tst_kit.moc"
