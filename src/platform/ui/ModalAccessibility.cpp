#include "ModalAccessibility.h"

#include "CoveredItemAccessible.h"
#include "QuickItemAccessible.h"
#include "LockState.h"
#include "ModalWindowAccessible.h"
#include "PopupWatch.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace {
// Set once anything asked a window for its accessible objects (a screen reader, a test):
// before that no object exists to be dropped, and a layer costs nothing.
bool asked = false;

void scheduleRefresh();

QAccessibleInterface* modalAwareFactory(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<QQuickWindow*>(object)) {
        asked = true;
        // From now on the window's layers are watched.
        scheduleRefresh();
        return new ModalWindowAccessible(window);
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return nullptr;
    if (ModalAccessibility::isCovered(item))
        return new CoveredItemAccessible(item);
    // Qt Quick's own object for the item, made by its factory (asked while this one steps
    // aside), inside one that tells screen readers when the item is disabled.
    static bool makingInner = false;
    if (makingInner)
        return nullptr;
    makingInner = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(item);
    makingInner = false;
    return inner ? new QuickItemAccessible(inner) : nullptr;
}

const QQuickItem* overlayOf(const QQuickWindow* window)
{
    if (!window || !window->contentItem())
        return nullptr;
    const QList<QQuickItem*> children = window->contentItem()->childItems();
    for (const QQuickItem* child : children)
        if (child->inherits("QQuickOverlay"))
            return child;
    return nullptr;
}

// A popup's item in the overlay that keeps what is beneath from the user while it shows: a
// modal one (sheets, alerts, dialogs) or a menu. Tool tips and other light popups do not.
bool isModalLayer(const QQuickItem* layer)
{
    const QObject* popup = layer->parent();
    if (!layer->isVisible() || !popup || !popup->inherits("QQuickPopup") || !popup->property("visible").toBool())
        return false;
    if (!popup->property("modal").toBool() && !popup->inherits("QQuickMenu"))
        return false;
    // Opened, or on its way in; one on its way out no longer keeps anything from the user.
    if (popup->property("opened").toBool())
        return true;
    const auto* enter = popup->property("enter").value<QObject*>();
    return enter && enter->property("running").toBool();
}

// Paint order among the overlay's layers: by z, then as made.
bool paintsBelow(const QQuickItem* a, const QQuickItem* b, const QList<QQuickItem*>& layers)
{
    if (a->z() != b->z())
        return a->z() < b->z();
    return layers.indexOf(const_cast<QQuickItem*>(a)) < layers.indexOf(const_cast<QQuickItem*>(b));
}

const QQuickItem* topModalLayer(const QQuickItem* overlay)
{
    if (!overlay)
        return nullptr;
    const QList<QQuickItem*> layers = overlay->childItems();
    const QQuickItem* top = nullptr;
    for (const QQuickItem* layer : layers)
        if (isModalLayer(layer) && (!top || paintsBelow(top, layer, layers)))
            top = layer;
    return top;
}

// Objects made before a layer changed still answer as they did: each item's is dropped when
// it no longer fits, and the next question makes it afresh.
void refreshItem(QQuickItem* item)
{
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children) {
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child)) {
            const bool hidden = dynamic_cast<CoveredItemAccessible*>(iface) != nullptr;
            if (hidden != ModalAccessibility::isCovered(child))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
        refreshItem(child);
    }
}

// Layers open and close in bursts (a popup's item, its dimmer): one refresh after them, or
// sooner when an assistive program asks for the window's objects first.
bool refreshPending = false;

void scheduleRefresh()
{
    if (refreshPending || (!asked && !QAccessible::isActive()))
        return;
    refreshPending = true;
    QTimer::singleShot(0, qApp, [] { ModalAccessibility::settle(); });
}

// Marks an item watched; false when it already was.
bool startWatching(QQuickItem* item)
{
    if (item->property("_brevantWatched").toBool())
        return false;
    item->setProperty("_brevantWatched", true);
    return true;
}

// Watches the window for the overlay (made with the first popup) and the overlay for layers
// that open or close. Items are looked at only once made: a signal from a constructor would
// show an item that does not yet know its own type.
void watchLayers(QQuickWindow* window)
{
    if (startWatching(window->contentItem()))
        QObject::connect(window->contentItem(), &QQuickItem::childrenChanged, qApp, scheduleRefresh);
    QQuickItem* overlay = const_cast<QQuickItem*>(overlayOf(window));
    if (!overlay)
        return;
    if (startWatching(overlay))
        QObject::connect(overlay, &QQuickItem::childrenChanged, qApp, scheduleRefresh);
    for (QQuickItem* layer : overlay->childItems()) {
        if (!startWatching(layer))
            continue;
        QObject::connect(layer, &QQuickItem::visibleChanged, qApp, scheduleRefresh);
        QObject::connect(layer, &QQuickItem::zChanged, qApp, scheduleRefresh);
        if (layer->parent() && layer->parent()->inherits("QQuickPopup"))
            PopupWatch::watch(layer->parent(), scheduleRefresh);
    }
}
} // namespace

void ModalAccessibility::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Installed after Qt Quick's own factory, so asked first.
    QAccessible::installFactory(modalAwareFactory);
    QObject::connect(&LockState::shared(), &LockState::lockedChanged, qApp, [] { refresh(); });
}

void ModalAccessibility::settle()
{
    if (refreshPending)
        refresh();
}

void ModalAccessibility::refresh()
{
    refreshPending = false;

    if (!asked && !QAccessible::isActive())
        return;
    for (QWindow* window : QGuiApplication::allWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick || !quick->contentItem())
            continue;
        watchLayers(quick);
        refreshItem(quick->contentItem());
    }
}

bool ModalAccessibility::isCovered(const QQuickItem* item)
{
    if (!item)
        return false;
    const QQuickWindow* window = item->window();
    if (!window || item == window->contentItem())
        return false;
    const bool locked = LockState::shared().isLocked();
    const QQuickItem* overlay = overlayOf(window);
    const QQuickItem* top = topModalLayer(overlay);
    if (!locked && !top)
        return false;
    // Up to the layer the item lies on: the app's content, or one popup's place in the overlay.
    for (const QQuickItem* layer = item; layer; layer = layer->parentItem()) {
        const QQuickItem* parent = layer->parentItem();
        if (!parent)
            return false;
        if (parent == overlay) {
            if (locked && layer->z() < LockState::coverLevel)
                return true;
            return top && layer != top && paintsBelow(layer, top, overlay->childItems());
        }
        if (parent == window->contentItem())
            return layer != overlay;
    }
    return false;
}
