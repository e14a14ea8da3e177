#pragma once

#include "LockState.h"
#include "ViewController.h"

#include <QList>
#include <QPointer>
#include <QQuickWindow>

// What the window shows: the root screen, the screens presented over it in order, and
// passing toasts. The QML window renders it; tests read it.
class WindowShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the scene")
    Q_PROPERTY(QObject* rootViewController READ rootObject NOTIFY rootChanged)
    Q_PROPERTY(bool crossDissolve READ crossDissolve NOTIFY rootChanged)
    Q_PROPERTY(QList<QObject*> presentedViewControllers READ presentedObjects NOTIFY presentedChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    // Toasts pass above every sheet and alert, beneath the privacy lock's cover.
    Q_PROPERTY(int toastLevel READ toastLevel CONSTANT)
    // Whether the privacy lock covers the window: the window's own shortcuts rest meanwhile.
    Q_PROPERTY(bool locked READ isLocked NOTIFY lockedChanged)

public:
    explicit WindowShell(QObject* parent = nullptr);

    ViewController* rootViewController() const { return m_root; }
    QObject* rootObject() const { return m_root; }
    // Replaces the root; with `crossDissolve` the window fades between the two (0.3 s).
    void setRootViewController(ViewController* controller, bool crossDissolve = false);
    bool crossDissolve() const { return m_crossDissolve; }

    QList<ViewController*> presentedViewControllers() const { return m_presented; }
    QList<QObject*> presentedObjects() const;
    // The screen on top: the last presented one, else the root.
    ViewController* topmostViewController() const;

    // Whether the window may close now. A presented screen holding typed text asks first
    // (false); when the user lets it go, `closeConfirmed` asks the window to close again.
    Q_INVOKABLE bool confirmClosing();

    // Ctrl+W: closes what Escape closes (the top sheet, alert or pushed screen), by giving the
    // focused item an Escape. Nothing behind the privacy lock.
    Q_INVOKABLE void closeTopmost(QQuickWindow* window);
    bool isLocked() const;
    // The keys of a standard action (QKeySequence::StandardKey) as the platform's theme names
    // them, with the key Linux desktops use for it where the theme names none.
    Q_INVOKABLE static QStringList desktopKeys(int standardKey, const QString& linuxKey);

    void showToast(const QString& text);
    QString toastText() const { return m_toast; }
    static int toastLevel() { return LockState::coverLevel - 1; }

    // Kept in step by ViewController::present and dismiss.
    void didPresent(ViewController* controller);
    void didDismiss(ViewController* controller);

signals:
    void rootChanged();
    void presentedChanged();
    void toastChanged();
    void closeConfirmed();
    void lockedChanged();

private:
    QPointer<ViewController> m_root;
    QList<ViewController*> m_presented;
    QString m_toast;
    bool m_crossDissolve = false;
};
