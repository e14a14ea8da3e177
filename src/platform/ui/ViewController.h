#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

class NavigationController;
class TabBarController;
class WindowShell;

// A segue on its way: which screen starts it, which one it opens, and what was passed.
struct Segue {
    QString identifier;
    class ViewController* source = nullptr;
    class ViewController* destination = nullptr;
    QVariant sender;
};

// One screen: the controller a QML view binds to. It knows where it sits (in a navigation
// stack, a tab bar, presented over another screen) and opens other screens by segue or by
// presenting them. Screens subclass it; tests drive it without rendering.
class ViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the storyboard registry")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QUrl viewSource READ viewSource CONSTANT)
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor NOTIFY tintColorChanged)
    Q_PROPERTY(QString backButtonTitle READ backButtonTitle WRITE setBackButtonTitle NOTIFY titleChanged)
    Q_PROPERTY(QString tabTitle READ tabTitle WRITE setTabTitle NOTIFY tabChanged)
    Q_PROPERTY(QString tabIcon READ tabIcon WRITE setTabIcon NOTIFY tabChanged)
    Q_PROPERTY(int presentationStyle READ presentationStyle CONSTANT)
    Q_PROPERTY(bool presentedAsAlert READ isPresentedAsAlert CONSTANT)
    Q_PROPERTY(bool presentedFullScreen READ isPresentedFullScreen CONSTANT)
    Q_PROPERTY(QString identifier READ identifier CONSTANT)
    Q_PROPERTY(QList<QObject*> toolbarItems READ toolbarItems NOTIFY toolbarItemsChanged)
    Q_PROPERTY(QList<QObject*> rightBarButtonItems READ rightBarButtonItems NOTIFY toolbarItemsChanged)
    Q_PROPERTY(bool holdsTypedChanges READ hasTypedChanges NOTIFY typedChangesChanged)

public:
    enum PresentationStyle { automatic, fullScreen, alert };
    Q_ENUM(PresentationStyle)

    explicit ViewController(const QUrl& viewSource = {}, QObject* parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QUrl viewSource() const { return m_viewSource; }
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);
    QString backButtonTitle() const { return m_backTitle; }
    void setBackButtonTitle(const QString& title);
    QString tabTitle() const { return m_tabTitle; }
    void setTabTitle(const QString& title);
    QString tabIcon() const { return m_tabIcon; }
    void setTabIcon(const QString& icon);
    int presentationStyle() const { return m_presentationStyle; }
    // What the navigation's toolbar shows while this screen is on top, and the buttons at the
    // right of the navigation bar.
    QList<QObject*> toolbarItems() const { return m_toolbarItems; }
    void setToolbarItems(const QList<QObject*>& items);
    QList<QObject*> rightBarButtonItems() const { return m_rightItems; }
    void setRightBarButtonItems(const QList<QObject*>& items);
    bool isPresentedAsAlert() const { return m_presentationStyle == alert; }
    // Whether the screen may be presented while the privacy lock covers the window: only the
    // lock's own alerts may.
    virtual bool showsOverPrivacyLock() const { return false; }
    bool isPresentedFullScreen() const { return m_presentationStyle == fullScreen; }

    QString storyboardName() const { return m_storyboard; }
    QString identifier() const { return m_identifier; }
    void setStoryboardIdentity(const QString& storyboard, const QString& identifier);
    // Set by the storyboard registry when the controller did not name its view itself.
    void setViewSource(const QUrl& source) { m_viewSource = source; }

    NavigationController* navigationController() const;
    // The navigation or tab bar holding this screen, if any.
    ViewController* parentViewController() const { return m_container; }
    TabBarController* tabBarController() const;
    // The screen this one, or the navigation or tab bar holding it, was presented from.
    ViewController* presentingViewController() const;
    ViewController* presentedViewController() const { return m_presented; }
    WindowShell* shell() const;

    // Opens the screen the registry names for this segue, after prepare().
    Q_INVOKABLE void performSegue(const QString& identifier, const QVariant& sender = {});
    virtual void prepare(const Segue& segue);

    void present(ViewController* controller, PresentationStyle style = automatic,
                 const std::function<void()>& completion = {});
    // Dismisses what this screen presented; when it presents nothing, the presentation it
    // belongs to (itself, or the navigation or tab bar it sits in).
    Q_INVOKABLE void dismiss() { dismiss({}); }
    void dismiss(const std::function<void()>& completion);
    // Whether closing this screen now would throw away text the user typed.
    virtual bool hasTypedChanges() const { return false; }
    // Escape, a swipe or a click beside a sheet, closing the window: a screen holding typed
    // text asks before it goes; `discarded` runs once it has gone. Others go at once.
    virtual void requestDismissal(const std::function<void()>& discarded);
    Q_INVOKABLE void requestDismissal() { requestDismissal({}); }
    // An input the screen turned away: an error tap and a passing note saying why, shown above
    // any sheet and read out by screen readers (the view shakes what was refused).
    void tellRefused(const QString& why);
    // Takes this screen off the window, with whatever holds it: a presentation is dismissed;
    // a page of a navigation stack (itself, or the tab bar it sits in) is popped with
    // everything above it. The root of the window stays.
    void leave();

    // Called by the shell as the screen comes and goes.
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewDidAppear() {}
    virtual void viewWillDisappear() {}
    bool isViewLoaded() const { return m_viewLoaded; }
    // Lets the screen go once it has left: at once when no view shows it, else when the last
    // view showing it is gone (a popped page slides out first). No view ever reads a screen
    // that is no longer there.
    void release();
    // Called by the shell for each view it makes of this screen.
    Q_INVOKABLE void keepWhileShown(QObject* view);
    // True while this screen, or the navigation or tab bar holding it, is being dismissed or
    // popped: it is leaving, not merely covered.
    bool isLeaving() const;
    Q_INVOKABLE void loadViewIfNeeded();

signals:
    void titleChanged();
    void tintColorChanged();
    void tabChanged();
    void toolbarItemsChanged();
    // What hasTypedChanges answers may have changed.
    void typedChangesChanged();

protected:
    // The screen inside this one that is on show (a stack's top, the selected tab).
    virtual ViewController* visibleChild() const { return nullptr; }

private:
    ViewController* presentedAncestor() const;
    // The lifecycle calls for this screen and the screens shown inside it.
    void willAppearWithChildren();
    void didAppearWithChildren();
    void willDisappearWithChildren();

    friend class NavigationController;
    friend class TabBarController;
    friend class WindowShell;

    QString m_title, m_backTitle, m_tabTitle, m_tabIcon, m_storyboard, m_identifier;
    QUrl m_viewSource;
    QColor m_tint = Qt::transparent;
    QPointer<ViewController> m_presenting;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_container; // navigation or tab bar holding this screen
    QPointer<WindowShell> m_shell;
    QList<QObject*> m_toolbarItems;
    QList<QObject*> m_rightItems;
    int m_presentationStyle = automatic;
    bool m_viewLoaded = false;
    bool m_leaving = false;
    bool m_released = false;
    int m_shownViews = 0;
};
