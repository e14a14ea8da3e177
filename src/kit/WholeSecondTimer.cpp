#include "WholeSecondTimer.h"

#include "Clock.h"

WholeSecondTimer::WholeSecondTimer(QObject* parent) : QObject(parent), m_timer(this)
{
    // Re-armed on every firing from the clock itself, so it never drifts off the second.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WholeSecondTimer::fire);
}

void WholeSecondTimer::start()
{
    m_timer.start(msecsToNextSecond(Clock::now()));
}

void WholeSecondTimer::stop()
{
    m_timer.stop();
}

int WholeSecondTimer::msecsToNextSecond(const QDateTime& now)
{
    const qint64 intoSecond = now.toMSecsSinceEpoch() % 1000;
    return int(1000 - (intoSecond < 0 ? intoSecond + 1000 : intoSecond));
}

void WholeSecondTimer::fire()
{
    // Armed first: a handler that stops the timer keeps it stopped.
    start();
    emit timeout();
}
