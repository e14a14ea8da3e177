#include "SceneDelegate.h"

#include "CoreDataStack.h"
#include "Habit.h"
#include "IconProvider.h"
#include "NamedColors.h"
#include "RootScreen.h"
#include "StoryboardRegistry.h"
#include "WindowShell.h"

#include <QGuiApplication>
#include <QPalette>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

SceneDelegate::SceneDelegate(QObject* parent) : QObject(parent) {}

SceneDelegate::~SceneDelegate() = default;

void SceneDelegate::willConnect(const QUrl& launchUrl)
{
    registerScreens();
    m_shell = std::make_unique<WindowShell>();
    // The root is the launch screen for now; the choice between onboarding and the habit list
    // by "isOnboardingShown" joins here when those screens exist.
    m_shell->setRootViewController(StoryboardRegistry::shared().instantiateInitial(QStringLiteral("Main")));

    const bool dark = prefersDarkAppearance();
    NamedColors::shared().setDark(dark);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine->addImageProvider(QStringLiteral("icons"), new IconProvider);
    m_engine->setInitialProperties(
        {{QStringLiteral("storeUnavailable"), CoreDataStack::shared().storeFailedToLoad()},
         {QStringLiteral("shell"), QVariant::fromValue<QObject*>(m_shell.get())},
         {QStringLiteral("dark"), dark}});
    m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/AppWindow.qml")));
    if (!m_engine->rootObjects().isEmpty())
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    if (m_window) {
        m_window->show();
        m_window->requestActivate();
    }
    if (launchUrl.isValid() && !launchUrl.isEmpty())
        QMetaObject::invokeMethod(this, [this, launchUrl] { handleUrl(launchUrl); },
                                  Qt::QueuedConnection);
}

void SceneDelegate::registerScreens()
{
    StoryboardRegistry& registry = StoryboardRegistry::shared();
    if (registry.contains(QStringLiteral("Main"), QStringLiteral("LaunchVC")))
        return;
    registry.registerScreen(
        QStringLiteral("Main"), QStringLiteral("LaunchVC"),
        [] { return new ViewController(QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/LaunchScreen.qml"))); },
        true);
}

bool SceneDelegate::prefersDarkAppearance()
{
    const QByteArray chosen = qgetenv("BREVANT_APPEARANCE");
    if (!chosen.isEmpty())
        return chosen == "dark";
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void SceneDelegate::openUrlContexts(const QList<QUrl>& urls)
{
    if (!urls.isEmpty())
        handleUrl(urls.constFirst());
}

void SceneDelegate::sceneDidEnterBackground()
{
    CoreDataStack::shared().saveContext();
}

void SceneDelegate::showBanner(const QString& title, const QString& body)
{
    if (m_window)
        QMetaObject::invokeMethod(m_window, "showBanner", Q_ARG(QVariant, title),
                                  Q_ARG(QVariant, body));
}

Habit* SceneDelegate::habitForUrl(const QUrl& url)
{
    if (url.host() != QLatin1String("habit"))
        return nullptr;
    const QString last = url.path().section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
    const QUuid id = QUuid::fromString(last);
    if (id.isNull())
        return nullptr;
    return Habit::getHabit(id);
}

void SceneDelegate::handleUrl(const QUrl& url)
{
    if (!m_root || !m_root->showsHabitListOnTop())
        return;
    if (Habit* habit = habitForUrl(url))
        m_root->performSegue(QStringLiteral("toMainTabBarController"), habit);
}
