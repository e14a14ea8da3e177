#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QUrl>
#include <QUuid>

#include <memory>
#include <vector>

class Habit;
class QQmlApplicationEngine;
class QQmlComponent;
class RootScreen;
class ViewController;
class WindowMemory;
class WindowShell;

// The window's delegate: builds the window with its root screen, opens habit links and
// saves when the app goes to the background.
class SceneDelegate : public QObject {
    Q_OBJECT
public:
    explicit SceneDelegate(QObject* parent = nullptr);
    ~SceneDelegate() override;

    // Starts compiling the window's and the habit list's views in the background, so that
    // work overlaps what the launch does before the window is built. Optional; before
    // willConnect.
    void prepareViews();
    // Builds the window and its root; a link from the launch is handled once the root is in place.
    void willConnect(const QUrl& launchUrl = {});
    void openUrlContexts(const QList<QUrl>& urls);
    void sceneDidEnterBackground();
    // Slides a notification banner in at the top of the window.
    void showBanner(const QString& title, const QString& body);

    QQuickWindow* window() const { return m_window; }
    QQmlApplicationEngine* engine() const { return m_engine.get(); }
    WindowShell* shell() const { return m_shell.get(); }
    // Registers the app's screens with the storyboard registry (once).
    static void registerScreens();
    // Dark when the desktop's palette is dark, or as BREVANT_APPEARANCE says (light, dark).
    static bool prefersDarkAppearance();
    void setRootScreen(RootScreen* root) { m_root = root; }
    // The onboarding until it has been completed once, then the habit list ("Main").
    ViewController* makeRootViewController();

    // After a restore: every screen is built again on the store read afresh, in the restored
    // language, and the goal notifications and the widget follow the restored habits.
    void followRestoredData();

    // A habit link: brevant://habit/<uuid>. Anything else is dropped with one line in the log.
    // Behind the privacy lock the link opens nothing: it is kept and followed after the unlock.
    void handleUrl(const QUrl& url);
    static Habit* habitForUrl(const QUrl& url);
    // The id a habit link names, or a null id when the link is anything but exactly that.
    static QUuid habitIdForUrl(const QUrl& url);

    // When this start removed foreign objects from the store (left by a failed restore of an
    // older version), offers the latest backup over the root.
    void offerBackupAfterRepair();

private:
    void createEngine();
    // The store turned out damaged while the app runs: the store dialog, with the latest
    // backup to restore when there is one.
    void showStoreDamaged();
    QString latestBackupDate() const;

private slots:
    void restoreLatestBackup();

private:
    void openHabit(const QUuid& id);
    // What waited for the cover to go: a habit link, the offer of a backup.
    void followUpAfterUnlock(bool locked);

    std::unique_ptr<WindowShell> m_shell;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Held until the window is built, so their compiled types are still there when it asks.
    std::vector<std::unique_ptr<QQmlComponent>> m_preparedViews;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<WindowMemory> m_windowMemory;
    RootScreen* m_root = nullptr;
    // The last habit link that came while the lock was on.
    QUuid m_linkAfterUnlock;
    bool m_offerBackupAfterUnlock = false;
};
