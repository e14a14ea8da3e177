/*
 * Keeps one process-wide lock flag and the object that last set it. setLocked records that owner
 * even when the flag is unchanged, and release clears the lock only for that owner.
 */
#include "LockState.h"

#include "CrashReporter.h"

LockState& LockState::shared()
{
    static LockState state;
    return state;
}

void LockState::setLocked(bool locked, const QObject* owner)
{
    m_owner = owner;
    // Setting the value it already has emits nothing.
    if (locked == m_locked)
        return;
    m_locked = locked;
    emit lockedChanged(locked);
}

void LockState::release(const QObject* owner)
{
    if (owner == m_owner)
        setLocked(false, nullptr);
}

bool LockState::allowsUserAction(const char* action)
{
    if (!shared().m_locked)
        return true;
    CrashReporter::log(QStringLiteral("Refused while the privacy lock is on: ") + QLatin1String(action));
    return false;
}
