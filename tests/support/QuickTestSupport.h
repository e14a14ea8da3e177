#pragma once

#include <QStringList>
#include <QUrl>

#include <memory>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// What tests of views share: the warnings Qt reported while they ran, and finding items by
// name in the visual tree (items made by loaders and stacks are not QObject children).
class QuickTestSupport {
public:
    // Starts collecting warnings (and passes every message on as before).
    static void collectWarnings();
    static QStringList warnings();
    static void clearWarnings();

    static QQuickItem* findItem(QQuickItem* root, const QString& objectName);
    // The first visible item under `root` (itself included) that shows `text`: a Text, a
    // Label, a button.
    static QQuickItem* findItemShowing(QQuickItem* root, const QString& text);

    // The first item under `root` (itself included, nearest first) that screen readers know
    // by `name`.
    static QQuickItem* findAccessible(QQuickItem* root, const QString& name);
    // What is wrong with items that must each show and stand apart, laid out one after the
    // other in pairs (a caption, then what it names, below it): empty when nothing is.
    static QString captionedLayoutProblem(QQuickItem* root, const QStringList& objectNames);

    // Makes the view `source` for `controller` (handed as `property`), fills `window` with it
    // and shows the window; none (with the reason in `error`) when the view does not load.
    static std::unique_ptr<QObject> showView(QQmlEngine& engine, QQuickWindow& window,
                                             const QUrl& source, QObject* controller,
                                             QString* error = nullptr,
                                             const QString& property = QStringLiteral("controller"));
};
