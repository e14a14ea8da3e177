#include "SceneDelegate.h"

#include "AppDataArchive.h"
#include "AppLanguage.h"
#include "ButtonKeys.h"
#include "CoreDataStack.h"
#include "CrashReporter.h"
#include "DataTransfer.h"
#include "GoalNotifications.h"
#include "Habit.h"
#include "HabitLink.h"
#include "IconProvider.h"
#include "Localization.h"
#include "ModalAccessibility.h"
#include "LockState.h"
#include "MainNavController.h"
#include "MainVC.h"
#include "NavigationController.h"
#include "NamedColors.h"
#include "OnboardingView.h"
#include "PersistentContainer.h"
#include "Preferences.h"
#include "RootScreen.h"
#include "StoryboardRegistry.h"
#include "UserNotificationCenter.h"
#include "WidgetCenter.h"
#include "WindowMemory.h"
#include "Storyboards.h"
#include "StoreHealth.h"
#include "DateFormats.h"
#include "WindowShell.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>

namespace {
QUrl windowUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/AppWindow.qml"));
}
} // namespace

SceneDelegate::SceneDelegate(QObject* parent) : QObject(parent)
{
    connect(&LockState::shared(), &LockState::lockedChanged, this, &SceneDelegate::followUpAfterUnlock);
    connect(&StoreHealth::shared(), &StoreHealth::damaged, this, &SceneDelegate::showStoreDamaged);
}

SceneDelegate::~SceneDelegate() = default;

void SceneDelegate::willConnect(const QUrl& launchUrl)
{
    registerScreens();
    m_shell = std::make_unique<WindowShell>();
    m_shell->setRootViewController(makeRootViewController());

    // The first guess; the desktop's portal may restyle once it answers.
    NamedColors::shared().setDark(prefersDarkAppearance());
    if (!m_engine)
        createEngine();
    m_engine->setInitialProperties(
        {{QStringLiteral("storeUnavailable"), CoreDataStack::shared().storeFailedToLoad()},
         {QStringLiteral("backupDate"), latestBackupDate()},
         {QStringLiteral("shell"), QVariant::fromValue<QObject*>(m_shell.get())}});
    // A language chosen in the settings retranslates every view at once.
    connect(&AppLanguage::shared(), &AppLanguage::languageChanged, m_engine.get(), &QQmlEngine::retranslate);
    m_engine->load(windowUrl());
    if (!m_engine->rootObjects().isEmpty())
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    m_preparedViews.clear();
    if (m_window) {
        connect(m_window, SIGNAL(restoreBackupRequested()), this, SLOT(restoreLatestBackup()));
        // The list's first read may have found the damage while the window was being made.
        if (StoreHealth::shared().isDamaged())
            showStoreDamaged();
        // As it was left, before it shows.
        m_windowMemory = std::make_unique<WindowMemory>(m_window);
        m_windowMemory->restore();
        m_windowMemory->show();
        m_window->requestActivate();
    }
    QMetaObject::invokeMethod(this, &SceneDelegate::offerBackupAfterRepair, Qt::QueuedConnection);
    // A malformed link is not empty either: it still reaches handleUrl, which logs it.
    if (!launchUrl.isEmpty())
        QMetaObject::invokeMethod(this, [this, launchUrl] { handleUrl(launchUrl); },
                                  Qt::QueuedConnection);
}

void SceneDelegate::offerBackupAfterRepair()
{
    CoreDataStack& stack = CoreDataStack::shared();
    if (stack.storeFailedToLoad() || stack.persistentContainer().removedForeignObjects().isEmpty() || !m_shell)
        return;
    // Nothing shows behind the lock: the offer waits for the unlock.
    if (LockState::shared().isLocked()) {
        m_offerBackupAfterUnlock = true;
        return;
    }
    const QString backup = AppDataArchive::latestBackup();
    if (!backup.isEmpty())
        DataTransfer::offerBackup(m_shell->rootViewController(), backup);
}

QString SceneDelegate::latestBackupDate() const
{
    if (!StoreHealth::shared().isDamaged())
        return {};
    const QString backup = AppDataArchive::latestBackup();
    return backup.isEmpty() ? QString()
                            : DateFormats::string(QFileInfo(backup).lastModified(),
                                                  DateFormats::Template::LongWithTime);
}

void SceneDelegate::showStoreDamaged()
{
    if (!m_window)
        return;
    m_window->setProperty("backupDate", latestBackupDate());
    m_window->setProperty("storeUnavailable", true);
}

void SceneDelegate::restoreLatestBackup()
{
    const QString backup = AppDataArchive::latestBackup();
    if (!backup.isEmpty() && m_shell)
        DataTransfer::restoreBackup(m_shell->rootViewController(), backup);
}

void SceneDelegate::createEngine()
{
    // Before the window is made, so that screen readers meet it with the lock's rules.
    ModalAccessibility::install();
    ButtonKeys::install();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->addImageProvider(QStringLiteral("icons"), new IconProvider);
}

void SceneDelegate::prepareViews()
{
    if (m_engine)
        return;
    createEngine();
    registerScreens();
    // The window, and the list with its navigation, which the window loads as it completes.
    // Asked for asynchronously, they compile on the engine's loader thread; the window's own
    // load then finds them compiled, or waits only for the rest.
    const QUrl launchViews[] = {
        windowUrl(), MainNavController::viewUrl(),
        StoryboardRegistry::shared().viewOf(QStringLiteral("Main"), QStringLiteral("MainVC"))};
    for (const QUrl& view : launchViews)
        m_preparedViews.push_back(
            std::make_unique<QQmlComponent>(m_engine.get(), view, QQmlComponent::Asynchronous));
}

ViewController* SceneDelegate::makeRootViewController()
{
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    if (Preferences::isOnboardingShown())
        return registry.instantiateInitial(QStringLiteral("Main"));
    auto* onboarding = static_cast<OnboardingView*>(registry.instantiateInitial(QStringLiteral("Onboarding")));
    // Finishing writes the flag first, so the list comes back even if the window is gone.
    onboarding->onComplete = [self = QPointer<SceneDelegate>(this)] {
        Preferences::setOnboardingShown(true);
        if (self && self->m_shell && self->m_window)
            self->m_shell->setRootViewController(
                StoryboardRegistry::shared().instantiateInitial(QStringLiteral("Main")), true);
    };
    return onboarding;
}

void SceneDelegate::followRestoredData()
{
    if (!m_shell)
        return;
    const auto rebuild = [self = QPointer<SceneDelegate>(this)] {
        CoreDataStack::reopen();
        AppLanguage::shared().apply(Preferences::appLanguage());
        // Requests are written in order: the old habits' go before the restored ones' come.
        UserNotificationCenter::current().removeAllPendingNotificationRequests();
        GoalNotifications::scheduleNotificationsForAllHabits();
        WidgetCenter::shared().reloadAllTimelines();
        if (self && self->m_window)
            self->m_window->setProperty("storeUnavailable", CoreDataStack::shared().storeFailedToLoad());
        if (self && self->m_shell)
            self->m_shell->setRootViewController(self->makeRootViewController(), true);
    };
    // The screens hold objects of the replaced data: they go before the store is read again.
    ViewController* old = m_shell->rootViewController();
    if (!old) {
        rebuild();
        return;
    }
    connect(old, &QObject::destroyed, this, rebuild, Qt::QueuedConnection);
    m_shell->setRootViewController(nullptr);
}

void SceneDelegate::registerScreens()
{
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    if (!registry.contains(QStringLiteral("Main"), QStringLiteral("MainNavController")))
        Storyboards::registerAll(registry);
}

bool SceneDelegate::prefersDarkAppearance()
{
    return NamedColors::systemPrefersDark();
}

void SceneDelegate::openUrlContexts(const QList<QUrl>& urls)
{
    if (!urls.isEmpty())
        handleUrl(urls.constFirst());
}

void SceneDelegate::sceneDidEnterBackground()
{
    // The app's own save: it runs behind the lock too.
    CoreDataStack::shared().saveContext({}, CoreDataStack::SaveOrigin::app);
}

void SceneDelegate::showBanner(const QString& title, const QString& body)
{
    if (!m_window)
        return;
    // Behind the privacy lock a banner says only that something arrived.
    const bool locked = LockState::shared().isLocked();
    QMetaObject::invokeMethod(m_window, "showBanner",
                              Q_ARG(QVariant, locked ? Localization::text("app.name") : title),
                              Q_ARG(QVariant, locked ? Localization::text("passlock.banner.body") : body));
}

Habit* SceneDelegate::habitForUrl(const QUrl& url)
{
    const QUuid id = habitIdForUrl(url);
    return id.isNull() ? nullptr : Habit::getHabit(id);
}

QUuid SceneDelegate::habitIdForUrl(const QUrl& url)
{
    return HabitLink::habitId(url);
}

namespace {
// The window's own root: the habit list's navigation, with the list on top and nothing
// presented over it.
class ShellRoot : public RootScreen {
public:
    explicit ShellRoot(WindowShell* shell) : m_shell(shell) {}
    MainVC* list() const
    {
        if (!m_shell || !m_shell->presentedViewControllers().isEmpty())
            return nullptr;
        auto* navigation = qobject_cast<NavigationController*>(m_shell->rootViewController());
        return navigation ? qobject_cast<MainVC*>(navigation->topViewController()) : nullptr;
    }
    bool showsHabitListOnTop() const override { return list() != nullptr; }
    void performSegue(const QString& identifier, Habit* sender) override
    {
        MainVC* habits = list();
        // Only a segue the list knows opens anything.
        if (habits && StoryboardRegistry::shared().segue(habits->identifier(), identifier))
            habits->performSegue(identifier, QVariant::fromValue(sender));
    }

private:
    WindowShell* m_shell;
};
} // namespace

void SceneDelegate::handleUrl(const QUrl& url)
{
    const QUuid id = habitIdForUrl(url);
    if (id.isNull()) {
        // Encoded, so no control character reaches the log, and cut short, so junk cannot fill it.
        constexpr qsizetype shown = 80;
        QString text =
            url.isValid() ? url.toString(QUrl::FullyEncoded) : QStringLiteral("(malformed)");
        if (text.size() > shown)
            text = text.left(shown) + QStringLiteral("…");
        CrashReporter::log(
            QStringLiteral("SceneDelegate: ignored a link that is not a habit link: ") + text);
        return;
    }
    if (LockState::shared().isLocked()) {
        m_linkAfterUnlock = id;
        return;
    }
    openHabit(id);
}

void SceneDelegate::followUpAfterUnlock(bool locked)
{
    if (locked)
        return;
    if (std::exchange(m_offerBackupAfterUnlock, false))
        QMetaObject::invokeMethod(this, &SceneDelegate::offerBackupAfterRepair, Qt::QueuedConnection);
    if (m_linkAfterUnlock.isNull())
        return;
    // After the cover has gone, by the same rule as any link.
    const QUuid id = std::exchange(m_linkAfterUnlock, QUuid());
    QMetaObject::invokeMethod(this, [this, id] { openHabit(id); }, Qt::QueuedConnection);
}

void SceneDelegate::openHabit(const QUuid& id)
{
    ShellRoot shellRoot(m_shell.get());
    RootScreen* root = m_root ? m_root : &shellRoot;
    if (!root->showsHabitListOnTop())
        return;
    if (Habit* habit = Habit::getHabit(id))
        root->performSegue(QLatin1String(MainVC::habitTabsSegue), habit);
}
