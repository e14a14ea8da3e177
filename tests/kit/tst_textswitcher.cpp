/*
 * Tests KTTextSwitcher's text order, its automatic and manual modes, stopping, list replacement
 * and taps. fastSwitcher builds horizontal switchers with tiny delay and duration, so that slides
 * finish within QTRY waits on the event loop. Each test checks currentText, nextText and
 * indexSwitcher as slides complete.
 */
#include "KTTextSwitcher.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {
const QStringList three{"one", "two", "three"};

// The 0.001 delay and duration make each slide finish almost at once while still going through the
// event loop.
std::unique_ptr<KTTextSwitcher> fastSwitcher(const QStringList& texts, bool automatic, bool infinite)
{
    auto switcher = std::make_unique<KTTextSwitcher>(texts, KTTextSwitcher::ScrollDirection::horizontal);
    switcher->setAutoScroll(automatic);
    switcher->setInfiniteScrolling(infinite);
    switcher->setDelay(0.001);
    switcher->setDuration(0.001);
    return switcher;
}
} // namespace

class TestTextSwitcher : public QObject {
    Q_OBJECT

private slots:
    // Over 60 fresh switchers, indexSwitcher always points one past the shown text, wrapping at 3,
    // and at least two different first texts must appear.
    void startsAtARandomText()
    {
        QSet<QString> firsts;
        for (int i = 0; i < 60; ++i) {
            KTTextSwitcher switcher(three, KTTextSwitcher::ScrollDirection::vertical);
            const int shown = int(three.indexOf(switcher.currentText()));
            QVERIFY(shown >= 0);
            QCOMPARE(switcher.indexSwitcher(), (shown + 1) % 3);
            QCOMPARE(switcher.nextText(), three[switcher.indexSwitcher()]);
            firsts << switcher.currentText();
        }
        QVERIFY(firsts.size() > 1);
    }

    // Four manual steps over three texts: each step lands on the text nextText predicted and wraps
    // past "three" because scrolling is infinite.
    void manualStepsWrap()
    {
        auto switcher = fastSwitcher(three, false, true);
        int changes = 0;
        switcher->didChangeItemAction = [&] { ++changes; };
        QString expected = switcher->nextText();
        for (int step = 0; step < 4; ++step) {
            switcher->next();
            QTRY_COMPARE(changes, step + 1);
            QCOMPARE(switcher->currentText(), expected);
            expected = switcher->nextText();
        }
    }

    // After restart a finite automatic switcher runs to indexSwitcher 3, one past the end, stops
    // scrolling and keeps "three" on show.
    void finiteAutomaticStopsAtTheEnd()
    {
        auto switcher = fastSwitcher(three, true, false);
        switcher->restart();
        QCOMPARE(switcher->currentText(), QStringLiteral("one"));
        QTest::ignoreMessage(QtDebugMsg, "KTTextSwitcher >> Scrolling is end. 'isInfiniteScrolling' value is false");
        switcher->resume();
        QTRY_COMPARE(switcher->indexSwitcher(), 3);
        QVERIFY(!switcher->isScrolling());
        QCOMPARE(switcher->currentText(), QStringLiteral("three"));
    }

    // In the wrong mode, next, stop and resume only print the expected debug message; nothing
    // starts sliding or scrolling.
    void wrongModeOnlyWrites()
    {
        auto automatic = fastSwitcher(three, true, true);
        QTest::ignoreMessage(QtDebugMsg, "KTTextSwitcherLabel >> You can't call next() method. 'isAutoScroll' value is true");
        automatic->next();
        QVERIFY(!automatic->isSliding());
        auto manual = fastSwitcher(three, false, true);
        QTest::ignoreMessage(QtDebugMsg, "KTTextSwitcher >> You can't call stop() method. 'isAutoScroll' value is false");
        manual->stop();
        QTest::ignoreMessage(QtDebugMsg, "KTTextSwitcher >> You can't call resume() method. 'isAutoScroll' value is false");
        manual->resume();
        QVERIFY(!manual->isScrolling());
    }

    // The 0.05 duration keeps the first slide running when stop is called; that slide still
    // completes, and no second one starts in the next 60 ms.
    void stopLetsTheSlideFinish()
    {
        auto switcher = fastSwitcher(three, true, true);
        switcher->setDuration(0.05);
        QSignalSpy started(switcher.get(), &KTTextSwitcher::slideStarted);
        int changes = 0;
        switcher->didChangeItemAction = [&] { ++changes; };
        switcher->resume();
        QTRY_COMPARE(started.count(), 1);
        switcher->stop();
        QTRY_COMPARE(changes, 1);
        QTest::qWait(60);
        QCOMPARE(started.count(), 1);
    }

    // Replacing a list of four with a list of two keeps "c" on show; the next slide wraps the
    // index to 0, with "x" coming next.
    void shorterListWrapsOnTheNextSlide()
    {
        auto switcher = fastSwitcher(QStringList{"a", "b", "c", "d"}, false, true);
        switcher->restart();
        switcher->next();
        QTRY_COMPARE(switcher->currentText(), QStringLiteral("b"));
        switcher->next();
        QTRY_COMPARE(switcher->currentText(), QStringLiteral("c"));
        QCOMPARE(switcher->indexSwitcher(), 3);
        switcher->setArrData({"x", "y"});
        QCOMPARE(switcher->currentText(), QStringLiteral("c")); // shown until the next slide
        switcher->next();
        QTRY_COMPARE(switcher->indexSwitcher(), 0);
        QCOMPARE(switcher->nextText(), QStringLiteral("x"));
    }

    // A tap with no action set does nothing; once an action is set, a tap runs it.
    void tapRunsTheAction()
    {
        auto switcher = fastSwitcher(three, false, true);
        bool tapped = false;
        switcher->handleTap();
        switcher->tapAction = [&] { tapped = true; };
        switcher->handleTap();
        QVERIFY(tapped);
    }
};

QTEST_GUILESS_MAIN(TestTextSwitcher)
#include "tst_textswitcher.moc"
