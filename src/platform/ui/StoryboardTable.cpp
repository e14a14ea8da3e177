/*
 * Registers screens and segues into a given registry through chained calls, and maps a class name
 * to its QML file under the module's resource path.
 */
#include "StoryboardTable.h"

StoryboardTable::StoryboardTable(StoryboardRegistry& registry, const QString& moduleUri)
    : m_registry(registry), m_modulePath(QString(moduleUri).replace(QLatin1Char('.'), QLatin1Char('/')))
{
}

StoryboardTable& StoryboardTable::screen(const QString& storyboard, const QString& identifier,
                                         StoryboardRegistry::Factory factory, bool initial)
{
    // No view is registered for a factory-built screen, so it keeps whatever view its controller
    // sets.
    m_registry.registerScreen(storyboard, identifier, std::move(factory), initial);
    return *this;
}

StoryboardTable& StoryboardTable::segue(const QString& source, const QString& identifier,
                                        const QString& destination,
                                        StoryboardRegistry::SegueKind kind)
{
    m_registry.registerSegue(source, identifier, destination, kind);
    return *this;
}

QUrl StoryboardTable::viewUrl(const QString& className) const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/%1/%2.qml").arg(m_modulePath, className));
}
