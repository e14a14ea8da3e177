#pragma once

#include "ViewController.h"

#include <QList>
#include <QStringList>

// A stack of screens with a navigation bar: push shows a screen, back pops it.
class NavigationController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(QList<QObject*> viewControllers READ viewControllerObjects NOTIFY stackChanged)
    Q_PROPERTY(bool toolbarHidden READ isToolbarHidden WRITE setToolbarHidden NOTIFY toolbarChanged)
    Q_PROPERTY(bool navigationBarHidden READ isNavigationBarHidden WRITE setNavigationBarHidden NOTIFY toolbarChanged)
    Q_PROPERTY(QColor barTintColor READ barTintColor WRITE setBarTintColor NOTIFY toolbarChanged)
    // Every screen's title and back title, bottom first: the bar follows a title that changes
    // below the top (a language switch renames every screen on the stack).
    Q_PROPERTY(QStringList titles READ titles NOTIFY titlesChanged)

public:
    explicit NavigationController(ViewController* root = nullptr, QObject* parent = nullptr);

    QList<ViewController*> viewControllers() const { return m_stack; }
    QList<QObject*> viewControllerObjects() const;
    ViewController* topViewController() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }

    void pushViewController(ViewController* controller);
    Q_INVOKABLE void popViewController();
    void popToRootViewController();
    // Pops every screen above `controller`; nothing happens when it is not in the stack.
    void popToViewController(ViewController* controller);
    void setViewControllers(const QList<ViewController*>& controllers);

    bool isToolbarHidden() const { return m_toolbarHidden; }
    void setToolbarHidden(bool hidden);
    // A screen that draws its own top (a full-screen list with its own close button) hides
    // the bar while it is on show.
    bool isNavigationBarHidden() const { return m_navigationBarHidden; }
    void setNavigationBarHidden(bool hidden);
    QColor barTintColor() const { return m_barTint; }
    void setBarTintColor(const QColor& color);
    // The title the back button shows on top of `controller`: the screen below's back title
    // or, without one, its title.
    Q_INVOKABLE QString backTitleFor(QObject* controller) const;
    QStringList titles() const;

signals:
    void stackChanged();
    void toolbarChanged();
    void titlesChanged();

protected:
    ViewController* visibleChild() const override { return topViewController(); }

private:
    void adopt(ViewController* controller);

    QList<ViewController*> m_stack;
    bool m_toolbarHidden = false;
    bool m_navigationBarHidden = false;
    QColor m_barTint = Qt::transparent;
};
