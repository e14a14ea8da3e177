#include "QuickTestSupport.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
QStringList collected;
QtMessageHandler previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        collected << message;
    if (previous)
        previous(type, context, message);
}
} // namespace

void QuickTestSupport::collectWarnings()
{
    QtMessageHandler installed = qInstallMessageHandler(collect);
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
    if (!root || root->objectName() == objectName)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItem(child, objectName))
            return found;
    return nullptr;
}

QQuickItem* QuickTestSupport::findItemShowing(QQuickItem* root, const QString& text)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->property("text").toString() == text)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findItemShowing(child, text))
            return found;
    return nullptr;
}

std::unique_ptr<QObject> QuickTestSupport::showView(QQmlEngine& engine, QQuickWindow& window,
                                                    const QUrl& source, QObject* controller,
                                                    QString* error, const QString& property)
{
    QQmlComponent component(&engine, source);
    std::unique_ptr<QObject> view(component.createWithInitialProperties({{property, QVariant::fromValue(controller)}}));
    auto* item = qobject_cast<QQuickItem*>(view.get());
    if (!item) {
        if (error)
            *error = component.errorString();
        return nullptr;
    }
    item->setParentItem(window.contentItem());
    item->setSize(window.size());
    window.show();
    return view;
}
