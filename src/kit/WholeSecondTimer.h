#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

// A one-second timer that fires on the whole seconds of the app's clock (Clock::now()), not
// a second after it was started: every card that keeps one changes in the same frame, and a
// counter turns over when the clock's second does.
class WholeSecondTimer : public QObject {
    Q_OBJECT
public:
    explicit WholeSecondTimer(QObject* parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return m_timer.isActive(); }
    // How long until the next firing, as armed.
    int interval() const { return m_timer.interval(); }

    // Milliseconds from `now` to its next whole second; a whole second itself waits a full one.
    static int msecsToNextSecond(const QDateTime& now);

signals:
    void timeout();

private:
    void fire();

    QTimer m_timer;
};
