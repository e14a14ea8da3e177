#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class ViewController;

// Where screens come from: each (storyboard, identifier) names a factory, and each segue of
// a screen names its destination and how it opens.
class StoryboardRegistry {
public:
    enum class SegueKind { show, presentModally, presentFullScreen };
    struct Route {
        QString storyboard;
        QString destination;
        SegueKind kind = SegueKind::show;
    };
    using Factory = std::function<ViewController*()>;

    static StoryboardRegistry& shared();

    void registerScreen(const QString& storyboard, const QString& identifier, Factory factory,
                        bool initial = false);
    void registerSegue(const QString& sourceIdentifier, const QString& segueIdentifier, Route route);

    // A programming error stops the app when the screen is unknown.
    ViewController* instantiate(const QString& storyboard, const QString& identifier) const;
    ViewController* instantiateInitial(const QString& storyboard) const;
    std::optional<Route> segue(const QString& sourceIdentifier, const QString& segueIdentifier) const;
    bool contains(const QString& storyboard, const QString& identifier) const;

private:
    QHash<QString, Factory> m_screens;
    QHash<QString, QString> m_initial;
    QHash<QString, Route> m_segues;
};
