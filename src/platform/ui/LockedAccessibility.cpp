#include "LockedAccessibility.h"

#include "CoveredItemAccessible.h"
#include "LockState.h"
#include "LockedWindowAccessible.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
// Set once anything asked a window for its accessible objects (a screen reader, a test):
// before that no object exists to be dropped, and a lock costs nothing.
bool asked = false;

QAccessibleInterface* lockAwareFactory(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<QQuickWindow*>(object)) {
        asked = true;
        return new LockedWindowAccessible(window);
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    return item && LockedAccessibility::isCovered(item) ? new CoveredItemAccessible(item) : nullptr;
}

// Objects made before the lock changed still answer as they did: each item's is dropped when
// it no longer fits, and the next question makes it afresh.
void refresh(QQuickItem* item)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child)) {
            const bool hidden = dynamic_cast<CoveredItemAccessible*>(iface) != nullptr;
            if (hidden != LockedAccessibility::isCovered(child))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
        refresh(child);
    }
}

void refreshAllWindows()
{
    if (!asked && !QAccessible::isActive())
        return;
    for (QWindow* window : QGuiApplication::allWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->contentItem())
            refresh(quick->contentItem());
}
} // namespace

void LockedAccessibility::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Installed after Qt Quick's own factory, so asked first.
    QAccessible::installFactory(lockAwareFactory);
    QObject::connect(&LockState::shared(), &LockState::lockedChanged, qApp, [] { refreshAllWindows(); });
}

bool LockedAccessibility::isCovered(const QQuickItem* item)
{
    if (!item || !LockState::shared().isLocked())
        return false;
    const QQuickWindow* window = item->window();
    if (!window || item == window->contentItem())
        return false;
    // Up to the layer the item lies on: the app's content, or one popup's place in the overlay.
    for (const QQuickItem* layer = item; layer; layer = layer->parentItem()) {
        const QQuickItem* parent = layer->parentItem();
        if (!parent)
            return false;
        if (parent->inherits("QQuickOverlay"))
            return layer->z() < LockState::coverLevel;
        if (parent == window->contentItem())
            return !layer->inherits("QQuickOverlay");
    }
    return false;
}
