/*
 * Runs one precise QTimer on a thread made at the first resume; resume and suspend queue start and
 * stop onto that thread, and the destructor deletes the timer there before ending the thread.
 */
#include "RepeatingTimer.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>

RepeatingTimer::RepeatingTimer(double timeInterval) : m_interval(timeInterval) {}

RepeatingTimer::~RepeatingTimer()
{
    *m_alive = false;
    eventHandler = nullptr;
    if (m_thread) {
        QMetaObject::invokeMethod(m_timer, [timer = m_timer] { delete timer; },
                                  Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
    }
}

void RepeatingTimer::resume()
{
    if (m_state == State::resumed)
        return;
    m_state = State::resumed;
    if (!m_thread) {
        // Created on first use: a thread of its own with one precise, repeating timer.
        m_thread = std::make_unique<QThread>();
        m_timer = new QTimer;
        m_timer->setTimerType(Qt::PreciseTimer);
        // Seconds become whole milliseconds, truncated: 0.5 gives 500.
        m_timer->setInterval(int(m_interval * 1000));
        m_timer->moveToThread(m_thread.get());
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [this, alive = m_alive] {
            if (*alive && eventHandler)
                eventHandler();
        });
        m_thread->start();
    }
    // Queued rather than called directly, as a QTimer may only be started from the thread it lives
    // on.
    QMetaObject::invokeMethod(m_timer, qOverload<>(&QTimer::start));
}

void RepeatingTimer::suspend()
{
    if (m_state == State::suspended)
        return;
    m_state = State::suspended;
    QMetaObject::invokeMethod(m_timer, &QTimer::stop);
}
