/*
 * Implements the screen controller's bookkeeping: setters that emit change signals, upward walks
 * over container and presentation links to find the navigation, tab bar and window shell, and
 * presenting and dismissing screens. Presentation links screens through m_presenting and
 * m_presented, so presented screens form a chain from their presenter: present adds to the chain's
 * top and dismiss cuts it off from a target upward. The shell hears of each step through
 * didPresent and didDismiss. Lifetime is split between release, which marks a screen as gone, and
 * keepWhileShown, which counts the views still showing it; deletion waits until both allow it.
 */
#include "ViewController.h"

#include "AlertController.h"
#include "Haptics.h"
#include "LockState.h"
#include "NavigationController.h"
#include "StoryboardRegistry.h"
#include "TabBarController.h"
#include "WindowShell.h"

ViewController::ViewController(const QUrl& viewSource, QObject* parent)
    : QObject(parent), m_viewSource(viewSource)
{
}

void ViewController::setTitle(const QString& title)
{
    // Equal values are ignored, so no signal fires when nothing changed; setTintColor does the
    // same.
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged();
}

void ViewController::setTintColor(const QColor& color)
{
    if (color == m_tint)
        return;
    m_tint = color;
    emit tintColorChanged();
}

void ViewController::setBackButtonTitle(const QString& title)
{
    // There is no equality check here: every call emits titleChanged, the signal this property
    // shares with title, so QML re-reads both.
    m_backTitle = title;
    emit titleChanged();
}

void ViewController::setTabTitle(const QString& title)
{
    // tabTitle and tabIcon share tabChanged, and each setter emits it on every call.
    m_tabTitle = title;
    emit tabChanged();
}

void ViewController::setTabIcon(const QString& icon)
{
    m_tabIcon = icon;
    emit tabChanged();
}

void ViewController::setToolbarItems(const QList<QObject*>& items)
{
    m_toolbarItems = items;
    // Each item becomes a child of this screen, so it lives as long as the screen does.
    for (QObject* item : items)
        item->setParent(this);
    emit toolbarItemsChanged();
}

void ViewController::setRightBarButtonItems(const QList<QObject*>& items)
{
    // Both item lists share toolbarItemsChanged, so QML re-reads both after either one changes.
    m_rightItems = items;
    for (QObject* item : items)
        item->setParent(this);
    emit toolbarItemsChanged();
}

void ViewController::setStoryboardIdentity(const QString& storyboard, const QString& identifier)
{
    m_storyboard = storyboard;
    m_identifier = identifier;
}

NavigationController* ViewController::navigationController() const
{
    // Walks up the m_container links and returns the first container that is a
    // NavigationController. Only when none holds this screen does it check whether this screen is
    // itself a navigation. For a page in a navigation inside a tab bar, the loop stops at the
    // navigation.
    for (const ViewController* c = this; c; c = c->m_container)
        if (auto* navigation = qobject_cast<NavigationController*>(c->m_container.data()))
            return navigation;
    return qobject_cast<NavigationController*>(const_cast<ViewController*>(this));
}

TabBarController* ViewController::tabBarController() const
{
    // This is the same upward walk, but a tab bar never counts as its own tab bar controller.
    for (const ViewController* c = this; c; c = c->m_container)
        if (auto* tabs = qobject_cast<TabBarController*>(c->m_container.data()))
            return tabs;
    return nullptr;
}

WindowShell* ViewController::shell() const
{
    // Climbs through containers first and through presenters where there is no container. A page
    // in a navigation presented from the root therefore reaches a screen whose m_shell is set, as
    // setRootViewController does for the root.
    for (const ViewController* c = this; c; c = c->m_container ? c->m_container.data() : c->m_presenting.data())
        if (c->m_shell)
            return c->m_shell;
    return nullptr;
}

void ViewController::loadViewIfNeeded()
{
    // The guard makes viewDidLoad run at most once, however often present, the appear walks or QML
    // call this.
    if (m_viewLoaded)
        return;
    m_viewLoaded = true;
    viewDidLoad();
}

void ViewController::release()
{
    // The flag is kept so that, while views still show this screen, the destroyed handler in
    // keepWhileShown deletes it after the last view goes.
    m_released = true;
    if (m_shownViews == 0)
        deleteLater();
}

void ViewController::keepWhileShown(QObject* view)
{
    // Each non-null view adds one to the count and its destroyed signal takes one off. Example:
    // two views exist and release is called, so the count is 2 and nothing is deleted. When the
    // first view goes the count is 1; when the second goes it is 0 with m_released set, so
    // deleteLater runs.
    if (!view)
        return;
    ++m_shownViews;
    connect(view, &QObject::destroyed, this, [this] {
        if (--m_shownViews == 0 && m_released)
            deleteLater();
    });
}

void ViewController::prepare(const Segue&) {}

void ViewController::performSegue(const QString& identifier, const QVariant& sender)
{
    // Behind the privacy lock no segue runs and no destination is made.
    if (!LockState::allowsUserAction("opening a screen"))
        return;
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    const auto route = registry.segue(m_identifier, identifier);
    // A segue the registry does not know for this screen's identifier aborts the program through
    // qFatal rather than returning.
    if (!route)
        qFatal("No segue %s from %s", qPrintable(identifier), qPrintable(m_identifier));
    ViewController* destination = registry.instantiate(route->storyboard, route->destination);
    // prepare sees the destination before it is pushed or presented, so a subclass can hand it
    // data first.
    prepare({identifier, this, destination, sender});
    switch (route->kind) {
    case StoryboardRegistry::SegueKind::show:
        // A show segue pushes onto the enclosing navigation; outside one it falls back to a modal
        // presentation.
        if (NavigationController* navigation = navigationController()) {
            navigation->pushViewController(destination);
            return;
        }
        present(destination, automatic);
        return;
    case StoryboardRegistry::SegueKind::presentModally:
        present(destination, automatic);
        return;
    case StoryboardRegistry::SegueKind::presentFullScreen:
        present(destination, fullScreen);
        return;
    }
}

void ViewController::present(ViewController* controller, PresentationStyle style,
                             const std::function<void()>& completion)
{
    // Behind the privacy lock only the lock's own alerts show; the rest are dropped unshown.
    if (!controller->showsOverPrivacyLock() && !LockState::allowsUserAction("presenting a screen")) {
        // The refused controller is released, so it is deleted once no view counts it instead of
        // lingering unshown.
        controller->release();
        return;
    }
    // Screens present from the top of what is already presented, as on a phone.
    ViewController* presenter = this;
    // Example: the root presents A and A presents B. root->present(C) walks root, A, B, so C is
    // presented by B and B's m_presented becomes C.
    while (presenter->m_presented)
        presenter = presenter->m_presented;
    // The presenter becomes the Qt parent, so the presented screen is deleted with it if it has
    // not been released first.
    controller->setParent(presenter);
    // Any AlertController is marked alert, whatever style the caller asked for.
    controller->m_presentationStyle = qobject_cast<AlertController*>(controller) ? alert : style;
    controller->m_presenting = presenter;
    presenter->m_presented = controller;
    // The view loads before the shell is told, so viewDidLoad has run by the time presentedChanged
    // reaches QML.
    controller->loadViewIfNeeded();
    if (WindowShell* windowShell = shell())
        windowShell->didPresent(controller);
    // The appear calls run at once, one after the other, and the completion follows both.
    controller->willAppearWithChildren();
    controller->didAppearWithChildren();
    if (completion)
        completion();
}

ViewController* ViewController::presentedAncestor() const
{
    // A screen inside a presented navigation or tab bar belongs to that presentation.
    const ViewController* c = this;
    // Example: a page inside a navigation presented over the root has no m_presenting, so the walk
    // moves to the navigation, which has one and is returned. A page whose containers lead up to
    // an unpresented root gives null.
    while (c && !c->m_presenting && c->m_container)
        c = c->m_container;
    return c && c->m_presenting ? const_cast<ViewController*>(c) : nullptr;
}

ViewController* ViewController::presentingViewController() const
{
    const ViewController* presented = presentedAncestor();
    return presented ? presented->m_presenting.data() : nullptr;
}

void ViewController::dismiss(const std::function<void()>& completion)
{
    // When this screen has presented something, that is what goes; otherwise the presentation this
    // screen belongs to goes.
    ViewController* target = m_presented ? m_presented.data() : presentedAncestor();
    ViewController* presenter = target ? target->m_presenting.data() : nullptr;
    // When there is nothing to dismiss, the completion still runs, so callers can rely on it.
    if (!presenter) {
        if (completion)
            completion();
        return;
    }
    // Whatever the dismissed screen presented goes with it.
    QList<ViewController*> leaving;
    // Collects the target and everything it presented, topmost first. Example: the root presented
    // A and A presented B; root->dismiss() targets A, and leaving becomes [B, A].
    for (ViewController* c = target; c; c = c->m_presented)
        leaving.prepend(c);
    WindowShell* windowShell = shell();
    // Every leaving screen is marked before any will-disappear call, so isLeaving already answers
    // true for all of them during those calls.
    for (ViewController* c : leaving)
        c->m_leaving = true;
    for (ViewController* c : leaving) {
        c->willDisappearWithChildren();
        if (windowShell)
            windowShell->didDismiss(c);
        // The links are cut before release, so shell() and presentedAncestor no longer reach the
        // presenter from these screens.
        c->m_presenting = nullptr;
        c->m_presented = nullptr;
        c->release();
    }
    // The presenter stays on show and gets no appear calls here.
    presenter->m_presented = nullptr;
    if (completion)
        completion();
}

void ViewController::requestDismissal(const std::function<void()>& discarded)
{
    // The base class does not ask: it dismisses at once and passes discarded as dismiss's
    // completion, so it runs even when nothing was presented.
    dismiss(discarded);
}

void ViewController::tellRefused(const QString& why)
{
    // The haptic plays even without a shell; the toast needs one.
    Haptics::shared().play(Haptics::error);
    if (WindowShell* window = shell())
        window->showToast(why);
}

void ViewController::leave()
{
    // Inside a presentation, leaving goes through dismiss().
    if (presentedAncestor()) {
        dismiss();
        return;
    }
    ViewController* page = this;
    // Climbs to the direct child of the nearest navigation, so for a page inside a tab bar inside
    // a navigation, the tab bar's page is what gets popped.
    while (page->m_container && !qobject_cast<NavigationController*>(page->m_container.data()))
        page = page->m_container;
    auto* navigation = qobject_cast<NavigationController*>(page->m_container.data());
    if (!navigation)
        return;
    const QList<ViewController*> stack = navigation->viewControllers();
    const qsizetype index = stack.indexOf(page);
    // A page is popped by popping to the one below it. Index 0 is the stack's root and -1 means
    // not found, so neither case pops anything.
    if (index > 0)
        navigation->popToViewController(stack[index - 1]);
}

bool ViewController::isLeaving() const
{
    // A screen also counts as leaving when any container above it is leaving.
    for (const ViewController* c = this; c; c = c->m_container)
        if (c->m_leaving)
            return true;
    return false;
}

void ViewController::willAppearWithChildren()
{
    // Walks down the chain on show, one visibleChild at a time, loading each view before its
    // viewWillAppear. Example: for a tab bar whose selected tab is a navigation, the tab bar, the
    // navigation and its top page get their calls in that order.
    for (ViewController* c = this; c; c = c->visibleChild()) {
        c->loadViewIfNeeded();
        c->viewWillAppear();
    }
}

void ViewController::didAppearWithChildren()
{
    // viewDidAppear runs in the same top-down order, with no load step, because the will-appear
    // walk has already loaded each view.
    for (ViewController* c = this; c; c = c->visibleChild())
        c->viewDidAppear();
}

void ViewController::willDisappearWithChildren()
{
    // Only the chain on show hears viewWillDisappear; pages beneath a stack's top and unselected
    // tabs get nothing.
    for (ViewController* c = this; c; c = c->visibleChild())
        c->viewWillDisappear();
}
