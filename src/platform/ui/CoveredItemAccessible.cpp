/*
 * Gives a covered item's interface the window as parent, or none without a window, and reports it
 * invisible, offscreen and disabled.
 */
#include "CoveredItemAccessible.h"

#include <QQuickItem>
#include <QQuickWindow>

QAccessibleInterface* CoveredItemAccessible::parent() const
{
    const auto* item = qobject_cast<const QQuickItem*>(object());
    return item && item->window() ? QAccessible::queryAccessibleInterface(item->window()) : nullptr;
}

QAccessible::State CoveredItemAccessible::state() const
{
    QAccessible::State hidden;
    hidden.invisible = true;
    hidden.offscreen = true;
    hidden.disabled = true;
    return hidden;
}
