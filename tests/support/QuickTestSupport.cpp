#include "QuickTestSupport.h"

#include <QQuickItem>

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
