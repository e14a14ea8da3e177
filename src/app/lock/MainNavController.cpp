/*
 * Drives the privacy lock on the habit list's navigation. viewDidLoad and the resign-active signal
 * put the cover on through addCover, which also tells LockState. Each unlock attempt is a fresh
 * PasscodeManager, whose answer either removes the cover or shows the cannot-evaluate alert. The
 * lock is released from LockState when the controller leaves as root or is destroyed.
 */
#include "MainNavController.h"

#include "ApplicationState.h"
#include "AuthenticationDialog.h"
#include "Haptics.h"
#include "LAContext.h"
#include "LockAlertController.h"
#include "Localization.h"
#include "NamedColors.h"
#include "Preferences.h"

#include <QPointer>

MainNavController::MainNavController(ViewController* root, QObject* parent)
    : NavigationController(root, parent)
{
    setViewSource(viewUrl());
}

QUrl MainNavController::viewUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Brevant/App/MainNavView.qml"));
}

// The lock goes with the window it covers (a restore replaces the navigation).
MainNavController::~MainNavController()
{
    LockState::shared().release(this);
}

QString MainNavController::authButtonTitle() const
{
    return Localization::text("passlock.button.unlock");
}

QObject* MainNavController::authenticationDialog() const { return &AuthenticationDialog::shared(); }

void MainNavController::viewDidLoad()
{
    NavigationController::viewDidLoad();
    // The base class is told every time, but the signal connection and the start-up cover happen
    // only once. Connecting again would run appMovedToBackground once per connection.
    if (m_viewDidLoadAlready)
        return;
    connect(&ApplicationState::shared(), &ApplicationState::willResignActive, this,
            &MainNavController::appMovedToBackground);
    m_viewDidLoadAlready = true;
    if (Preferences::isPassCodeEnabled()) {
        addCover();
        onAuthButtonClicked();
    }
}

void MainNavController::viewWillAppear()
{
    NavigationController::viewWillAppear();
    // Flat on the page's own colour, without a shadow line, as at the top of a list.
    const QColor page = NamedColors::shared().color(QStringLiteral("cardLayerBelowColor"));
    // Only a real change notifies, so repeated appearances do not restyle the bar.
    if (page != m_barBackgroundColor) {
        m_barBackgroundColor = page;
        emit barAppearanceChanged();
    }
}

void MainNavController::viewWillDisappear()
{
    NavigationController::viewWillDisappear();
    // Replaced as the window's root (a restore builds the screens again): the lock leaves
    // with it, before whatever comes next is shown.
    if (isLeaving())
        LockState::shared().release(this);
}

void MainNavController::appMovedToBackground()
{
    if (Preferences::isPassCodeEnabled())
        addCover();
}

void MainNavController::addCover()
{
    // coverChanged fires only when the cover was not fully on. coverRaised and LockState are told
    // on every call, which lifts an already shown cover back on top.
    const bool changed = !m_blurEffect || !m_authButton;
    m_blurEffect = true;
    m_authButton = true;
    LockState::shared().setLocked(true, this);
    if (changed)
        emit coverChanged();
    emit coverRaised();
}

void MainNavController::removeCover()
{
    // An unlocked controller returns without signalling or touching LockState.
    if (!isLocked())
        return;
    m_blurEffect = false;
    m_authButton = false;
    emit coverChanged();
    LockState::shared().setLocked(false, this);
}

void MainNavController::onAuthButtonClicked()
{
    // A new context for every attempt; an attempt still open is dropped with its dialog.
    m_manager = std::make_unique<PasscodeManager>(LAContext::make());
    QPointer<MainNavController> self(this);
    PasscodeManager* manager = m_manager.get();
    m_manager->authenticate([self, manager](const PasscodeManager::Result& result) {
        // A stale answer is ignored. Either the controller is gone, or a newer attempt has
        // replaced m_manager and the pointers differ.
        if (!self || self->m_manager.get() != manager)
            return;
        if (std::holds_alternative<QString>(result)) {
            self->removeCover();
            return;
        }
        // Any other error leaves the cover on with no message.
        if (std::get<BioError>(result) == BioError::NoEvaluate)
            self->showCannotEvaluateAlert();
    });
}

void MainNavController::showCannotEvaluateAlert()
{
    // alertLevel is coverLevel + 1, so the alert sits above the cover it explains.
    auto* alert = new LockAlertController(Localization::text("passlock.error.title"),
                                          Localization::text("passlock.error.description"),
                                          alertLevel);
    alert->addAction(Localization::text("button.ok"), AlertAction::defaultStyle);
    alert->setTintColor(NamedColors::shared().color(QStringLiteral("habitColor1")));
    Haptics::shared().play(Haptics::light);
    present(alert);
}

bool MainNavController::canEvaluatePolicy() { return LAContext::canEvaluateDeviceOwnerPolicy(); }
