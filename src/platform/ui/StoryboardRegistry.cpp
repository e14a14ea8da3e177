/*
 * Keeps process-wide tables of screens and segues, keyed by "storyboard/identifier" and
 * "source/segue" strings. registerScreen fills the factory table, the identifier-to-storyboard map
 * and the initial screen of each storyboard. A segue registered by destination looks up that
 * destination's storyboard, so the destination screen must be registered first. instantiate builds
 * a controller from its factory, stamps its identity and gives it the registered view when it
 * names none.
 */
#include "StoryboardRegistry.h"

#include "ViewController.h"

#include <algorithm>

namespace {
QString key(const QString& a, const QString& b)
{
    // For example ("Main", "Home") becomes "Main/Home".
    return a + QLatin1Char('/') + b;
}
} // namespace

StoryboardRegistry& StoryboardRegistry::shared()
{
    // Function-local static, created on first use and shared by every caller.
    static StoryboardRegistry registry;
    return registry;
}

void StoryboardRegistry::registerScreen(const QString& storyboard, const QString& identifier,
                                        Factory factory, bool initial, const QUrl& view)
{
    m_screens.insert(key(storyboard, identifier), {std::move(factory), view});
    // Each identifier maps to one storyboard. Registering the same identifier in a second
    // storyboard replaces this entry, while both screens stay in m_screens.
    m_storyboards.insert(identifier, storyboard);
    if (initial)
        m_initial.insert(storyboard, identifier);
}

void StoryboardRegistry::registerSegue(const QString& sourceIdentifier,
                                       const QString& segueIdentifier, const QString& destination,
                                       SegueKind kind)
{
    const QString storyboard = storyboardOf(destination);
    // An unknown destination aborts through qFatal.
    if (storyboard.isEmpty())
        qFatal("Segue %s leads to the unknown screen %s", qPrintable(segueIdentifier),
               qPrintable(destination));
    registerSegue(sourceIdentifier, segueIdentifier, {storyboard, destination, kind});
}

void StoryboardRegistry::clear()
{
    m_screens.clear();
    m_storyboards.clear();
    m_initial.clear();
    m_segues.clear();
}

QList<std::pair<QString, QString>> StoryboardRegistry::screens() const
{
    QList<std::pair<QString, QString>> list;
    // Built from m_storyboards, so an identifier registered in two storyboards is listed once,
    // under the later storyboard. Pairs sort by storyboard, then by identifier.
    for (auto it = m_storyboards.cbegin(); it != m_storyboards.cend(); ++it)
        list.append({it.value(), it.key()});
    std::sort(list.begin(), list.end());
    return list;
}

QString StoryboardRegistry::storyboardOf(const QString& identifier) const
{
    return m_storyboards.value(identifier);
}

void StoryboardRegistry::registerSegue(const QString& sourceIdentifier,
                                       const QString& segueIdentifier, Route route)
{
    m_segues.insert(key(sourceIdentifier, segueIdentifier), std::move(route));
}

ViewController* StoryboardRegistry::instantiate(const QString& storyboard,
                                                const QString& identifier) const
{
    const auto screen = m_screens.constFind(key(storyboard, identifier));
    // A missing entry or an empty factory aborts.
    if (screen == m_screens.cend() || !screen->factory)
        qFatal("Storyboard %s has no screen %s", qPrintable(storyboard), qPrintable(identifier));
    ViewController* controller = screen->factory();
    controller->setStoryboardIdentity(storyboard, identifier);
    // A view the controller set for itself is kept; the registered view only fills an empty one.
    if (controller->viewSource().isEmpty() && !screen->view.isEmpty())
        controller->setViewSource(screen->view);
    return controller;
}

ViewController* StoryboardRegistry::instantiateInitial(const QString& storyboard) const
{
    const QString identifier = m_initial.value(storyboard);
    if (identifier.isEmpty())
        qFatal("Storyboard %s has no initial screen", qPrintable(storyboard));
    return instantiate(storyboard, identifier);
}

std::optional<StoryboardRegistry::Route>
StoryboardRegistry::segue(const QString& sourceIdentifier, const QString& segueIdentifier) const
{
    const auto it = m_segues.constFind(key(sourceIdentifier, segueIdentifier));
    if (it == m_segues.cend())
        return std::nullopt;
    return *it;
}

bool StoryboardRegistry::contains(const QString& storyboard, const QString& identifier) const
{
    return m_screens.contains(key(storyboard, identifier));
}

QUrl StoryboardRegistry::viewOf(const QString& storyboard, const QString& identifier) const
{
    // value() yields a default Screen for an unknown key, so the URL is empty then.
    return m_screens.value(key(storyboard, identifier)).view;
}
