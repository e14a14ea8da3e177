/*
 * Shows a Qt Quick window to assistive programs with children worked out on each question. The
 * item tree is walked in paint order, skipping whatever ModalAccessibility reports as covered and
 * stopping at the first item that has its own accessible object. child, childCount, indexOfChild
 * and childAt all index into that freshly built list. Any waiting refresh is settled first, so
 * answers follow the layers as they are now.
 */
#include "ModalWindowAccessible.h"

#include "ModalAccessibility.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {
// The accessible items at or below `item`'s children, in paint order (by z, then as made),
// leaving out what a modal layer or the lock covers.
void collect(QQuickItem* item, QList<QQuickItem*>& found)
{
    QList<QQuickItem*> children = item->childItems();
    // A stable sort keeps creation order among siblings of equal z, which matches the order they
    // paint in.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (QQuickItem* child : std::as_const(children)) {
        // A covered child's whole subtree is skipped, since descent only happens below children
        // that are kept.
        if (ModalAccessibility::isCovered(child))
            continue;
        if (QAccessible::queryAccessibleInterface(child))
            found << child;
        else
            collect(child, found);
    }
}
} // namespace

ModalWindowAccessible::ModalWindowAccessible(QQuickWindow* window) : QAccessibleObject(window) {}

QQuickWindow* ModalWindowAccessible::quickWindow() const { return static_cast<QQuickWindow*>(object()); }

QWindow* ModalWindowAccessible::window() const { return quickWindow(); }

QList<QQuickItem*> ModalWindowAccessible::rootItems() const
{
    ModalAccessibility::settle();
    QList<QQuickItem*> found;
    if (QQuickWindow* w = quickWindow(); w && w->contentItem())
        collect(w->contentItem(), found);
    return found;
}

QAccessibleInterface* ModalWindowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(qApp);
}

QAccessibleInterface* ModalWindowAccessible::child(int index) const
{
    const QList<QQuickItem*> roots = rootItems();
    // The list is rebuilt on every call, so an index holds only against the layers at the moment
    // it is used.
    return index >= 0 && index < roots.size() ? QAccessible::queryAccessibleInterface(roots.at(index)) : nullptr;
}

int ModalWindowAccessible::childCount() const { return int(rootItems().size()); }

int ModalWindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    return int(rootItems().indexOf(qobject_cast<QQuickItem*>(child->object())));
}

QAccessibleInterface* ModalWindowAccessible::childAt(int x, int y) const
{
    // The topmost first, as the eye sees them.
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* candidate = child(i);
        if (!candidate || candidate->state().invisible)
            continue;
        if (QAccessibleInterface* inner = candidate->childAt(x, y))
            return inner;
        if (candidate->rect().contains(x, y))
            return candidate;
    }
    return nullptr;
}

QAccessibleInterface* ModalWindowAccessible::focusChild() const
{
    QQuickWindow* w = quickWindow();
    QObject* focus = w ? w->focusObject() : nullptr;
    if (!focus)
        return nullptr;
    // Without this, a focused item under a modal layer or the lock could still be reached and read
    // through focus.
    if (const auto* item = qobject_cast<const QQuickItem*>(focus); item && ModalAccessibility::isCovered(item))
        return nullptr;
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focus))
        return iface;
    // Focus resting on the content item, which has no object of its own, is reported as the window
    // itself.
    return focus == w->contentItem() ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

QString ModalWindowAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && quickWindow() ? quickWindow()->title() : QString();
}

QAccessible::Role ModalWindowAccessible::role() const { return QAccessible::Window; }

QAccessible::State ModalWindowAccessible::state() const
{
    QAccessible::State st;
    const QQuickWindow* w = quickWindow();
    if (w && w == QGuiApplication::focusWindow())
        st.active = true;
    if (!w || !w->isVisible())
        st.invisible = true;
    return st;
}

QRect ModalWindowAccessible::rect() const
{
    const QQuickWindow* w = quickWindow();
    return w ? QRect(w->x(), w->y(), w->width(), w->height()) : QRect();
}
