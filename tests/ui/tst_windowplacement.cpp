/*
 * Checks WindowPlacement::fitted, which takes a saved window rectangle, the available rectangles
 * of the current screens, a smallest size of 280×560 and a default size of 390×844, and returns
 * where the window should open. The data rows cover these cases: a window left in place, a window
 * whose screen is gone, and one off every screen. Others overlap an edge or two screens, or have a
 * size that is too large, too small, zero or negative. The last rows pass a null screen or no
 * screens at all. The single test method runs fitted on each row and compares the result.
 */
#include "WindowPlacement.h"

#include <QTest>

// Where a window left somewhere opens on the screens there are now.
class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheScreensThereAre_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("expected");
        // A laptop's panel (a bar on top), and a monitor to its right.
        const QRect laptop(0, 32, 1920, 1048);
        const QRect monitor(1920, 0, 2560, 1440);
        const QList<QRect> one{laptop};
        const QList<QRect> two{laptop, monitor};

        QTest::newRow("where it was left") << QRect(100, 100, 390, 844) << one << QRect(100, 100, 390, 844);
        QTest::newRow("on the second monitor") << QRect(3000, 200, 800, 900) << two << QRect(3000, 200, 800, 900);
        // Centred on the first screen: x = (1920 − 800) / 2 = 560 and y = 32 + (1048 − 900) / 2 =
        // 106.
        QTest::newRow("the monitor unplugged: centred on the primary")
            << QRect(3000, 200, 800, 900) << one << QRect(560, 106, 800, 900);
        // The first screen is the fallback again: x = (1920 − 390) / 2 = 765 and y = 32 + (1048 −
        // 844) / 2 = 134.
        QTest::newRow("far off every screen") << QRect(-900000, 900000, 390, 844) << two << QRect(765, 134, 390, 844);
        QTest::newRow("hanging over the right edge: moved in")
            << QRect(1800, 100, 390, 844) << one << QRect(1530, 100, 390, 844);
        QTest::newRow("above the top bar: moved down") << QRect(100, 0, 390, 844) << one << QRect(100, 32, 390, 844);
        // The window overlaps the laptop by 120 pixels of width and the monitor by 270, over its
        // full height on both, so it moves to the monitor's left edge.
        QTest::newRow("across two screens: onto the one with more of it")
            << QRect(1800, 100, 390, 844) << two << QRect(1920, 100, 390, 844);
        QTest::newRow("larger than the screen: shrunk to it")
            << QRect(0, 0, 5000, 3000) << one << QRect(0, 32, 1920, 1048);
        QTest::newRow("tiny: the smallest usable size") << QRect(100, 100, 3, 2) << one << QRect(100, 100, 280, 560);
        QTest::newRow("no size: the default size") << QRect(100, 100, 0, 0) << one << QRect(100, 100, 390, 844);
        QTest::newRow("negative size: the default size")
            << QRect(100, 100, -50, -50) << one << QRect(100, 100, 390, 844);
        // The height is clamped to the screen's 480 even though that is below the smallest height
        // of 560.
        QTest::newRow("a screen smaller than the smallest size")
            << QRect(0, 0, 390, 844) << QList<QRect>{QRect(0, 0, 640, 480)} << QRect(0, 0, 390, 480);
        QTest::newRow("an empty screen is passed over") << QRect(5000, 0, 390, 844)
                                                         << QList<QRect>{QRect(), laptop} << QRect(765, 134, 390, 844);
        // With nothing to fit to, the position becomes 0,0 and the size is kept.
        QTest::newRow("no screens at all") << QRect(100, 100, 390, 844) << QList<QRect>{} << QRect(0, 0, 390, 844);
    }
    void opensOnTheScreensThereAre()
    {
        QFETCH(QRect, saved);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        QCOMPARE(WindowPlacement::fitted(saved, screens, QSize(280, 560), QSize(390, 844)), expected);
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
