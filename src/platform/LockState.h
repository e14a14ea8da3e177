#pragma once

#include <QObject>

// Whether the privacy lock covers the app. While it does, nothing a user starts may show or
// change data: the shell refuses to open screens, and saves, settings and transfers started
// by the user are turned away. The lock's own controller is the only one that changes it.
class LockState : public QObject {
    Q_OBJECT
public:
    // How high the cover sits over presented screens; only the lock's own alert and password
    // dialog go above it.
    static constexpr int coverLevel = 10;

    static LockState& shared();

    bool isLocked() const { return m_locked; }
    // Set by the cover's owner; a cover that goes away locked frees the app only when it was
    // the last one to lock it.
    void setLocked(bool locked, const QObject* owner);
    void release(const QObject* owner);

    // For an action a user started: true when it may go on. While locked it is refused with a
    // line in the log naming what was refused.
    static bool allowsUserAction(const char* action);

signals:
    void lockedChanged(bool locked);

private:
    LockState() = default;

    const QObject* m_owner = nullptr;
    bool m_locked = false;
};
