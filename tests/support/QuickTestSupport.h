#pragma once

#include <QStringList>

class QQuickItem;

// What tests of views share: the warnings Qt reported while they ran, and finding items by
// name in the visual tree (items made by loaders and stacks are not QObject children).
class QuickTestSupport {
public:
    // Starts collecting warnings (and passes every message on as before).
    static void collectWarnings();
    static QStringList warnings();
    static void clearWarnings();

    static QQuickItem* findItem(QQuickItem* root, const QString& objectName);
};
