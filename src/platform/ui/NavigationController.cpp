/*
 * Keeps a stack of view controllers, bottom first, and runs their appear and disappear callbacks
 * as screens are pushed, popped or replaced. Each controller entering the stack is adopted: it is
 * reparented here, given this as its container, linked so its title changes re-emit titlesChanged,
 * and its view is loaded. Push and pop are refused while LockState disallows user actions.
 * stackChanged and titlesChanged are emitted between the will- and did-appear calls.
 */
#include "NavigationController.h"

#include "LockState.h"

NavigationController::NavigationController(ViewController* root, QObject* parent)
    : ViewController(QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/NavigationView.qml")), parent)
{
    if (root)
        setViewControllers({root});
}

QList<QObject*> NavigationController::viewControllerObjects() const
{
    return QList<QObject*>(m_stack.cbegin(), m_stack.cend());
}

void NavigationController::adopt(ViewController* controller)
{
    controller->setParent(this);
    controller->m_container = this;
    connect(controller, &ViewController::titleChanged, this, &NavigationController::titlesChanged,
            Qt::UniqueConnection);
    controller->loadViewIfNeeded();
}

void NavigationController::pushViewController(ViewController* controller)
{
    // A refused push releases `controller` rather than leaving it unplaced.
    if (!LockState::allowsUserAction("opening a screen")) {
        controller->release();
        return;
    }
    if (ViewController* top = topViewController())
        top->willDisappearWithChildren();
    adopt(controller);
    m_stack << controller;
    controller->willAppearWithChildren();
    emit stackChanged();
    emit titlesChanged();
    controller->didAppearWithChildren();
}

void NavigationController::popViewController()
{
    // The root is never popped: with fewer than two screens, nothing happens.
    if (m_stack.size() < 2 || !LockState::allowsUserAction("going back"))
        return;
    ViewController* leaving = m_stack.takeLast();
    leaving->m_leaving = true;
    leaving->willDisappearWithChildren();
    topViewController()->willAppearWithChildren();
    emit stackChanged();
    emit titlesChanged();
    topViewController()->didAppearWithChildren();
    // The leaving controller is released only after the new top's appear callbacks and the signals
    // have run.
    leaving->release();
}

void NavigationController::popToRootViewController()
{
    while (m_stack.size() > 1)
        popViewController();
}

void NavigationController::popToViewController(ViewController* controller)
{
    if (!m_stack.contains(controller))
        return;
    while (topViewController() != controller)
        popViewController();
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers)
{
    // Controllers that also appear in the new list are neither told to disappear nor released;
    // only dropped ones are.
    for (ViewController* old : std::as_const(m_stack)) {
        if (!controllers.contains(old)) {
            old->m_leaving = true;
            old->willDisappearWithChildren();
            old->release();
        }
    }
    m_stack.clear();
    // Unlike a push, this runs no appear callbacks for the new screens and makes no lock check.
    for (ViewController* controller : controllers) {
        adopt(controller);
        m_stack << controller;
    }
    emit stackChanged();
    emit titlesChanged();
}

void NavigationController::setToolbarHidden(bool hidden)
{
    if (hidden == m_toolbarHidden)
        return;
    m_toolbarHidden = hidden;
    emit toolbarChanged();
}

void NavigationController::setNavigationBarHidden(bool hidden)
{
    if (hidden == m_navigationBarHidden)
        return;
    m_navigationBarHidden = hidden;
    emit toolbarChanged();
}

void NavigationController::setBarTintColor(const QColor& color)
{
    // There is no equality check, so toolbarChanged fires on every call, even with the same
    // colour.
    m_barTint = color;
    emit toolbarChanged();
}

QStringList NavigationController::titles() const
{
    QStringList all;
    // Two entries per screen, title then back title: a stack of three gives six strings.
    for (const ViewController* c : m_stack)
        all << c->title() << c->backButtonTitle();
    return all;
}

QString NavigationController::backTitleFor(QObject* controller) const
{
    const qsizetype index = m_stack.indexOf(qobject_cast<ViewController*>(controller));
    // An index of -1 (not in the stack, or not a ViewController) or 0 (the root) gives no back
    // title.
    if (index < 1)
        return {};
    const ViewController* below = m_stack[index - 1];
    return below->backButtonTitle().isEmpty() ? below->title() : below->backButtonTitle();
}
