/*
 * Runs a two-text slide: m_center is the text in view, m_next the one sliding in, and m_index
 * points at m_next. slide() starts the delay timer; when it fires the slide begins and the slide
 * timer runs for the duration; completeSlide then advances the index, moves the next text to the
 * centre and, while scrolling, starts the next slide. With auto-scroll, stop and resume control
 * the loop; without it, next() drives each slide.
 */
#include "KTTextSwitcher.h"

#include <QDebug>
#include <QRandomGenerator>

KTTextSwitcher::KTTextSwitcher(const QStringList& texts, ScrollDirection direction, QObject* parent)
    : QObject(parent), m_texts(texts), m_direction(direction)
{
    m_delayTimer.setSingleShot(true);
    m_slideTimer.setSingleShot(true);
    connect(&m_delayTimer, &QTimer::timeout, this, [this] {
        m_sliding = true;
        emit slidingChanged();
        emit slideStarted();
        // Seconds to milliseconds: a duration of 0.5 gives 500.
        m_slideTimer.start(int(m_duration * 1000));
    });
    connect(&m_slideTimer, &QTimer::timeout, this, [this] { completeSlide(true); });
    // A random first text; an empty list simply shows nothing.
    if (!m_texts.isEmpty()) {
        m_index = int(QRandomGenerator::global()->bounded(qsizetype(m_texts.size())));
        m_center = m_texts[m_index];
        // Wraps: with 3 texts and a random first index of 2, the next text is index 0.
        m_index = (m_index + 1) % int(m_texts.size());
        m_next = m_texts[m_index];
    }
}

void KTTextSwitcher::setDuration(double seconds)
{
    m_duration = seconds;
    emit timingChanged();
}

void KTTextSwitcher::stop()
{
    if (!m_isAutoScroll) {
        qDebug().noquote() << "KTTextSwitcher >> You can't call stop() method. 'isAutoScroll' value is false";
        return;
    }
    m_isScrolling = false;
}

void KTTextSwitcher::resume()
{
    if (!m_isAutoScroll) {
        qDebug().noquote() << "KTTextSwitcher >> You can't call resume() method. 'isAutoScroll' value is false";
        return;
    }
    m_isScrolling = true;
    if (!m_texts.isEmpty())
        slide();
}

void KTTextSwitcher::restart()
{
    m_delayTimer.stop();
    m_slideTimer.stop();
    m_sliding = false;
    emit slidingChanged();
    emit positionsReset();
    m_index = 0;
    // value() gives an empty text for an empty list; any pending slide was cancelled above.
    m_center = m_texts.value(0);
    m_index += 1;
    m_next = m_texts.value(m_index);
    emit textsChanged();
}

void KTTextSwitcher::next()
{
    if (m_isAutoScroll) {
        qDebug().noquote() << "KTTextSwitcherLabel >> You can't call next() method. 'isAutoScroll' value is true";
        return;
    }
    if (!m_texts.isEmpty())
        slide();
}

void KTTextSwitcher::slideAgain()
{
    if (!m_texts.isEmpty())
        slide();
}

void KTTextSwitcher::slide()
{
    // One slide at a time; a call during a slide waits for none and is dropped.
    if (m_sliding || m_delayTimer.isActive())
        return;
    // The delay is in seconds as well and converts the same way.
    m_delayTimer.start(int(m_delay * 1000));
}

void KTTextSwitcher::completeSlide(bool finished)
{
    m_sliding = false;
    emit slidingChanged();
    const int n = int(m_texts.size());
    const int i = m_index;
    int newIndex;
    if (i < n - 1) {
        newIndex = i + 1;
    } else if (m_isInfiniteScrolling) {
        // Wraps to the first text after the last.
        newIndex = 0;
    } else {
        // The last text stays in view where the slide left it.
        m_index = i + 1;
        m_center = m_next;
        m_isScrolling = false;
        emit textsChanged();
        qDebug().noquote() << "KTTextSwitcher >> Scrolling is end. 'isInfiniteScrolling' value is false";
        return;
    }
    m_index = newIndex;
    m_center = m_next;
    // value() gives an empty text past the end.
    m_next = m_texts.value(m_index);
    emit positionsReset();
    emit textsChanged();
    notifyItemChanged();
    // Only timer-driven completions chain; after stop() the chain ends.
    if (finished && m_isScrolling)
        slideAgain();
}

void KTTextSwitcher::handleTap()
{
    // Each callback is optional; one not set does nothing.
    if (tapAction)
        tapAction();
}

void KTTextSwitcher::notifyFinish()
{
    if (finishScrollAction)
        finishScrollAction();
}

void KTTextSwitcher::notifyItemChanged()
{
    if (didChangeItemAction)
        didChangeItemAction();
}
