/*
 * Keeps the warnings Qt reports in a process-wide list, through a message handler placed in front
 * of whatever handler was there before. It also searches the visual item tree (childItems, not
 * QObject children) by object name, shown text or accessible name. captionedLayoutProblem builds
 * on findItem to check that items stand apart, in caption and value pairs. showView creates a QML
 * view with a controller and puts it into a window. The list is shared by every caller and grows
 * until clearWarnings().
 */
#include "QuickTestSupport.h"

#include <QAccessible>

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
QStringList collected;
QtMessageHandler previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and info messages are passed on but not kept; warnings, criticals and fatals are.
    if (type != QtDebugMsg && type != QtInfoMsg)
        collected << message;
    if (previous)
        previous(type, context, message);
}
} // namespace

void QuickTestSupport::collectWarnings()
{
    QtMessageHandler installed = qInstallMessageHandler(collect);
    // Without this check a second call would store collect as its own predecessor, and every
    // message would then recurse forever.
    if (installed != collect)
        previous = installed;
}

QStringList QuickTestSupport::warnings()
{
    return collected;
}

void QuickTestSupport::clearWarnings()
{
    collected.clear();
}

QQuickItem* QuickTestSupport::findItem(QQuickItem* root, const QString& objectName)
{
    // Depth-first in child order, so the first match in pre-order wins; a null root gives null.
    if (!root || root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    return nullptr;
}

QQuickItem* QuickTestSupport::findItemShowing(QQuickItem* root, const QString& text)
{
    // An invisible item hides its whole subtree, so nothing below it is searched.
    if (!root || !root->isVisible())
        return nullptr;
    if (root->property("text").toString() == text)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItemShowing(child, text))
            return found;
    return nullptr;
}

QQuickItem* QuickTestSupport::findAccessible(QQuickItem* root, const QString& name)
{
    // A queue makes this breadth-first, so a shallower match wins over a deeper one. Null entries
    // are skipped.
    QList<QQuickItem*> items{root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        QAccessibleInterface* iface = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
        // Items with NoRole are passed over even when their name matches.
        if (iface && iface->role() != QAccessible::NoRole && iface->text(QAccessible::Name) == name)
            return item;
        if (item)
            items << item->childItems();
    }
    return nullptr;
}

QString QuickTestSupport::captionedLayoutProblem(QQuickItem* root, const QStringList& objectNames)
{
    const auto sceneRect = [](const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    QList<QQuickItem*> items;
    // Each name must resolve to a visible item of positive size with non-empty text; the first
    // name that fails is reported.
    for (const QString& name : objectNames) {
        QQuickItem* item = findItem(root, name);
        if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
            return name + QStringLiteral(" is not shown");
        if (item->property("text").toString().isEmpty())
            return name + QStringLiteral(" is empty");
        items << item;
    }
    // Every pair is compared in scene coordinates, so items under different parents still compare.
    // Three items give the pairs (0,1), (0,2) and (1,2).
    for (qsizetype a = 0; a < items.size(); ++a)
        for (qsizetype b = a + 1; b < items.size(); ++b)
            if (sceneRect(items[a]).intersects(sceneRect(items[b])))
                return objectNames[a] + QStringLiteral(" over ") + objectNames[b];
    // The odd indices are the named items. With [c0, v0, c1, v1], v0 must start at or below c0's
    // bottom, and v1 at or below c1's. A last, unpaired name is checked only for overlap.
    for (qsizetype i = 1; i < items.size(); i += 2)
        if (sceneRect(items[i]).top() < sceneRect(items[i - 1]).bottom())
            return objectNames[i] + QStringLiteral(" is not below ") + objectNames[i - 1];
    return {};
}

std::unique_ptr<QObject> QuickTestSupport::showView(QQmlEngine& engine, QQuickWindow& window,
                                                    const QUrl& source, QObject* controller,
                                                    QString* error, const QString& property)
{
    QQmlComponent component(&engine, source);
    // The controller is an initial property, so it is set before the component completes and
    // bindings see it from the start. The caller owns the result.
    std::unique_ptr<QObject> view(component.createWithInitialProperties({{property, QVariant::fromValue(controller)}}));
    auto* item = qobject_cast<QQuickItem*>(view.get());
    if (!item) {
        if (error)
            *error = component.errorString();
        return nullptr;
    }
    // Parented to the content item so the view is drawn. Its size is copied once from the window,
    // not bound to it.
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    window.show();
    return view;
}
