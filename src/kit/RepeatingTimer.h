#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class QThread;
class QTimer;

// A timer that calls its handler every `timeInterval` seconds on a background thread, until
// suspended or released. A handler that touches the UI must hop to the main thread itself.
class RepeatingTimer {
public:
    enum class State { suspended, resumed };

    explicit RepeatingTimer(double timeInterval);
    ~RepeatingTimer();
    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;

    std::function<void()> eventHandler;
    double timeInterval() const { return m_interval; }
    State state() const { return m_state; }
    void resume();
    void suspend();

private:
    double m_interval;
    State m_state = State::suspended;
    std::unique_ptr<QThread> m_thread;
    QTimer* m_timer = nullptr; // lives on m_thread
    std::shared_ptr<std::atomic<bool>> m_alive = std::make_shared<std::atomic<bool>>(true);
};
