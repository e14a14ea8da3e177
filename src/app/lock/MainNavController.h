#pragma once

#include "LockState.h"
#include "NavigationController.h"
#include "PasscodeManager.h"

#include <memory>

// The habit list's navigation, and the privacy lock over it: while "isPassCodeEnabled" is on,
// a blurred cover with an unlock button hides the app at start and whenever it leaves the
// foreground, until the device owner authenticates.
class MainNavController : public NavigationController {
    Q_OBJECT
    Q_PROPERTY(bool blurEffect READ hasBlurEffect NOTIFY coverChanged)
    Q_PROPERTY(bool authButton READ hasAuthButton NOTIFY coverChanged)
    Q_PROPERTY(QString authButtonTitle READ authButtonTitle CONSTANT)
    Q_PROPERTY(QObject* authenticationDialog READ authenticationDialog CONSTANT)
    Q_PROPERTY(QColor barBackgroundColor READ barBackgroundColor NOTIFY barAppearanceChanged)

public:
    // How high the cover sits over presented screens, and the lock's own alert over it.
    static constexpr int coverLevel = LockState::coverLevel;
    static constexpr int alertLevel = coverLevel + 1;

    explicit MainNavController(ViewController* root = nullptr, QObject* parent = nullptr);
    ~MainNavController() override;

    bool hasBlurEffect() const { return m_blurEffect; }
    bool hasAuthButton() const { return m_authButton; }
    bool isLocked() const { return m_blurEffect || m_authButton; }
    bool viewDidLoadAlready() const { return m_viewDidLoadAlready; }
    QString authButtonTitle() const;
    QObject* authenticationDialog() const;
    // The navigation bar's fill, set before every appearance.
    QColor barBackgroundColor() const { return m_barBackgroundColor; }
    // The attempt under way, if any.
    PasscodeManager* passcodeManager() const { return m_manager.get(); }

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

    Q_INVOKABLE void onAuthButtonClicked();
    void appMovedToBackground();

    // Whether the lock can work for this user on this machine.
    static bool canEvaluatePolicy();
    // The navigation's view, with the lock's cover over it.
    static QUrl viewUrl();

signals:
    void coverChanged();
    // The cover went (back) on top of everything, even if it was already shown.
    void coverRaised();
    void barAppearanceChanged();

private:
    void addCover();
    void removeCover();
    void showCannotEvaluateAlert();

    std::unique_ptr<PasscodeManager> m_manager;
    QColor m_barBackgroundColor = Qt::transparent;
    bool m_blurEffect = false;
    bool m_authButton = false;
    bool m_viewDidLoadAlready = false;
};
