#pragma once

#include "StoryboardRegistry.h"

// The registration of one screens module: each screen is named after its class and finds its
// view beside it in the module ("Brevant.Habits" → qrc:/qt/qml/Brevant/Habits/MainVC.qml).
class StoryboardTable {
public:
    StoryboardTable(StoryboardRegistry& registry, const QString& moduleUri);

    template <class Screen> StoryboardTable& screen(const QString& storyboard, bool initial = false)
    {
        const QString identifier = QString::fromLatin1(Screen::staticMetaObject.className());
        m_registry.registerScreen(storyboard, identifier, [] { return new Screen; }, initial,
                                  viewUrl(identifier));
        return *this;
    }
    // A screen put together by a factory (a navigation stack around a first screen).
    StoryboardTable& screen(const QString& storyboard, const QString& identifier,
                            StoryboardRegistry::Factory factory, bool initial = false);

    template <class From, class To>
    StoryboardTable& segue(const QString& identifier, StoryboardRegistry::SegueKind kind)
    {
        return segue(QString::fromLatin1(From::staticMetaObject.className()), identifier,
                     QString::fromLatin1(To::staticMetaObject.className()), kind);
    }
    StoryboardTable& segue(const QString& source, const QString& identifier,
                           const QString& destination, StoryboardRegistry::SegueKind kind);

    QUrl viewUrl(const QString& className) const;

private:
    StoryboardRegistry& m_registry;
    QString m_modulePath;
};
