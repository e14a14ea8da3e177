/*
 * Exposes whether accessibility is active as a QML property, observing QAccessible from
 * construction to destruction and emitting activeChanged only on a real change.
 */
#include "AccessibilityState.h"

AccessibilityState::AccessibilityState(QObject* parent)
    : QObject(parent), m_active(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

AccessibilityState::~AccessibilityState()
{
    QAccessible::removeActivationObserver(this);
}

void AccessibilityState::accessibilityActiveChanged(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
}
