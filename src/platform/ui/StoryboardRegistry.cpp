#include "StoryboardRegistry.h"

#include "ViewController.h"

namespace {
QString key(const QString& a, const QString& b)
{
    return a + QLatin1Char('/') + b;
}
} // namespace

StoryboardRegistry& StoryboardRegistry::shared()
{
    static StoryboardRegistry registry;
    return registry;
}

void StoryboardRegistry::registerScreen(const QString& storyboard, const QString& identifier,
                                        Factory factory, bool initial)
{
    m_screens.insert(key(storyboard, identifier), std::move(factory));
    if (initial)
        m_initial.insert(storyboard, identifier);
}

void StoryboardRegistry::registerSegue(const QString& sourceIdentifier,
                                       const QString& segueIdentifier, Route route)
{
    m_segues.insert(key(sourceIdentifier, segueIdentifier), std::move(route));
}

ViewController* StoryboardRegistry::instantiate(const QString& storyboard,
                                                const QString& identifier) const
{
    const auto factory = m_screens.value(key(storyboard, identifier));
    if (!factory)
        qFatal("Storyboard %s has no screen %s", qPrintable(storyboard), qPrintable(identifier));
    ViewController* controller = factory();
    controller->setStoryboardIdentity(storyboard, identifier);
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
