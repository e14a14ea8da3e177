/*
 * Sets up a fresh TestEnvironment, reloads the storyboard registry with the production tables and
 * creates a WindowShell. Tests then open a root, look at screens and answer alerts. Screens are
 * found through navigation stacks and tab bars, either the visible child or all of them. settle()
 * runs posted events, deferred deletes and the store's pending changes. The destructor calls it
 * between dropping the shell and dropping the environment.
 */
#include "ScreenHarness.h"

#include "AlertController.h"
#include "CoreDataStack.h"
#include "NavigationController.h"
#include "ObjectContext.h"
#include "StoryboardRegistry.h"
#include "Storyboards.h"
#include "TabBarController.h"

#include <QCoreApplication>

namespace {
// Follows only what is visible, repeating for nesting: tabs whose selected screen is a navigation
// stack yield that stack's top. An empty container gives null.
ViewController* shownInside(ViewController* screen)
{
    while (screen) {
        if (auto* navigation = qobject_cast<NavigationController*>(screen)) {
            screen = navigation->topViewController();
        } else if (auto* tabs = qobject_cast<TabBarController*>(screen)) {
            screen = tabs->selectedViewController();
        } else {
            break;
        }
    }
    return screen;
}

// Pre-order, with the container before its children, so find() returns an outer match before an
// inner one.
void collect(ViewController* screen, QList<ViewController*>& into)
{
    if (!screen)
        return;
    into << screen;
    if (auto* navigation = qobject_cast<NavigationController*>(screen))
        for (ViewController* child : navigation->viewControllers())
            collect(child, into);
    if (auto* tabs = qobject_cast<TabBarController*>(screen))
        for (ViewController* child : tabs->viewControllers())
            collect(child, into);
}
} // namespace

ScreenHarness::ScreenHarness() : m_environment(std::make_unique<TestEnvironment>())
{
    StoryboardRegistry::shared().clear();
    Storyboards::registerAll(StoryboardRegistry::shared());
    m_shell = std::make_unique<WindowShell>();
}

ScreenHarness::~ScreenHarness()
{
    // The shell goes first, and settle() then runs its deferred deletions while the environment
    // and its store still exist.
    m_shell.reset();
    settle();
    m_environment.reset();
}

ViewController* ScreenHarness::openRoot(const QString& storyboard)
{
    m_shell->setRootViewController(StoryboardRegistry::shared().instantiateInitial(storyboard));
    return m_shell->rootViewController();
}

ViewController* ScreenHarness::top() const
{
    return shownInside(m_shell->topmostViewController());
}

ViewController* ScreenHarness::find(const QMetaObject* type) const
{
    QList<ViewController*> screens;
    collect(m_shell->rootViewController(), screens);
    // Presented screens are searched after the root's tree, in the order the shell lists them.
    for (ViewController* presented : m_shell->presentedViewControllers())
        collect(presented, screens);
    for (ViewController* screen : std::as_const(screens))
        if (screen->metaObject()->inherits(type))
            return screen;
    return nullptr;
}

AlertController* ScreenHarness::alert() const
{
    // Looks only at the topmost presentation itself, not inside its navigation or tabs.
    return qobject_cast<AlertController*>(m_shell->topmostViewController());
}

bool ScreenHarness::answerAlert(const QString& actionTitle)
{
    AlertController* shown = alert();
    if (!shown)
        return false;
    const QList<AlertAction*> actions = shown->actions();
    // The first action with a matching title is triggered, by its index.
    for (int i = 0; i < actions.size(); ++i) {
        if (actions[i]->title() == actionTitle) {
            shown->trigger(i);
            settle();
            return true;
        }
    }
    return false;
}

void ScreenHarness::standIn(const QString& storyboard, const QString& identifier)
{
    StoryboardRegistry::shared().registerScreen(storyboard, identifier,
                                                [] { return new ViewController; });
}

void ScreenHarness::settle()
{
    // A fixed three rounds, because each step can post more work for the next, such as a
    // deleteLater or a change report. DeferredDelete is sent explicitly because sendPostedEvents()
    // alone leaves deferred deletes pending.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        CoreDataStack::shared().context().processPendingChanges();
    }
}
