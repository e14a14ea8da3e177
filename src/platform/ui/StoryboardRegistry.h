#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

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

    // `view` is given to screens that do not name their view themselves.
    void registerScreen(const QString& storyboard, const QString& identifier, Factory factory,
                        bool initial = false, const QUrl& view = {});
    void registerSegue(const QString& sourceIdentifier, const QString& segueIdentifier, Route route);
    // A segue to a registered screen, wherever its storyboard is.
    void registerSegue(const QString& sourceIdentifier, const QString& segueIdentifier,
                       const QString& destination, SegueKind kind);
    // Forgets every screen and segue (tests start from the production tables again).
    void clear();

    // A programming error stops the app when the screen is unknown.
    ViewController* instantiate(const QString& storyboard, const QString& identifier) const;
    ViewController* instantiateInitial(const QString& storyboard) const;
    std::optional<Route> segue(const QString& sourceIdentifier, const QString& segueIdentifier) const;
    bool contains(const QString& storyboard, const QString& identifier) const;
    // The view registered for a screen; empty when the screen names its own or is unknown.
    QUrl viewOf(const QString& storyboard, const QString& identifier) const;

    // Every registered screen as (storyboard, identifier), sorted.
    QList<std::pair<QString, QString>> screens() const;
    // The storyboard a screen is registered in; empty when it is unknown.
    QString storyboardOf(const QString& identifier) const;

private:
    struct Screen {
        Factory factory;
        QUrl view;
    };
    QHash<QString, Screen> m_screens;
    QHash<QString, QString> m_storyboards;
    QHash<QString, QString> m_initial;
    QHash<QString, Route> m_segues;
};
