/*
 * Keeps the window's model of what is shown: the root screen, the presented screens in order, and
 * the toast text, each with a signal QML re-reads on. ViewController's present and dismiss keep
 * the presented list in step through didPresent and didDismiss. The shell also relays the lock's
 * state and turns a close request into a synthetic Escape. When the window is closed, it asks the
 * topmost presented screen that holds typed text before letting go.
 */
#include "WindowShell.h"

#include "LockState.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

WindowShell::WindowShell(QObject* parent) : QObject(parent)
{
    // Relays the shared lock's signal so that the locked property updates in QML.
    connect(&LockState::shared(), &LockState::lockedChanged, this, &WindowShell::lockedChanged);
}

bool WindowShell::isLocked() const
{
    return LockState::shared().isLocked();
}

QStringList WindowShell::desktopKeys(int standardKey, const QString& linuxKey)
{
    QStringList keys;
    // The theme's keys are listed in PortableText form, so linuxKey is compared against that form.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::StandardKey(standardKey)))
        keys << key.toString(QKeySequence::PortableText);
    // One key listed twice would make the shortcut ambiguous, and it would not fire.
    if (!keys.contains(linuxKey))
        keys << linuxKey;
    return keys;
}

void WindowShell::closeTopmost(QQuickWindow* window)
{
    if (!window || isLocked())
        return;
    // As typed: through the window, so the screen's own Escape and a sheet's closing answer.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // Press and release both go through the window's event delivery, so they reach the focused
    // item as a typed key would.
    QCoreApplication::sendEvent(window, &press);
    QCoreApplication::sendEvent(window, &release);
}

void WindowShell::setRootViewController(ViewController* controller, bool crossDissolve)
{
    ViewController* old = m_root;
    // What the old root presented leaves with it.
    if (old != controller && !m_presented.isEmpty()) {
        // Iterates over a copy because each dismiss calls didDismiss, which shrinks m_presented.
        // The contains check skips screens that already left with one presented beneath them.
        const QList<ViewController*> presented = m_presented;
        for (ViewController* c : presented)
            if (m_presented.contains(c))
                c->dismiss({});
        // The list is cleared and signalled here regardless, so it ends empty whatever each
        // dismiss removed.
        m_presented.clear();
        emit presentedChanged();
    }
    m_root = controller;
    m_crossDissolve = crossDissolve;
    if (controller) {
        controller->setParent(this);
        // The root is the screen whose m_shell lets ViewController::shell() find this shell.
        controller->m_shell = this;
        controller->willAppearWithChildren();
    }
    // rootChanged fires between the new root's will-appear and did-appear calls.
    emit rootChanged();
    if (controller)
        controller->didAppearWithChildren();
    // The old root leaves after the new one has appeared. Setting the same root again only re-runs
    // the appear calls.
    if (old && old != controller) {
        old->m_leaving = true;
        old->willDisappearWithChildren();
        old->release();
    }
}

QList<QObject*> WindowShell::presentedObjects() const
{
    return QList<QObject*>(m_presented.cbegin(), m_presented.cend());
}

ViewController* WindowShell::topmostViewController() const
{
    return m_presented.isEmpty() ? m_root.data() : m_presented.last();
}

bool WindowShell::confirmClosing()
{
    // The search runs from the top, so only the highest presented screen holding typed changes is
    // asked, and the close is refused for now.
    for (auto it = m_presented.crbegin(); it != m_presented.crend(); ++it) {
        if ((*it)->hasTypedChanges()) {
            // The guard skips closeConfirmed if the shell is deleted before the user decides.
            // Queuing it lets the dismissal finish before the window tries to close again.
            QPointer<WindowShell> self(this);
            (*it)->requestDismissal([self] {
                if (self)
                    QMetaObject::invokeMethod(self, &WindowShell::closeConfirmed, Qt::QueuedConnection);
            });
            return false;
        }
    }
    return true;
}

void WindowShell::showToast(const QString& text)
{
    m_toast = text;
    emit toastChanged();
}

void WindowShell::didPresent(ViewController* controller)
{
    m_presented << controller;
    emit presentedChanged();
}

void WindowShell::didDismiss(ViewController* controller)
{
    // Signals only when the screen was actually listed.
    if (m_presented.removeAll(controller) > 0)
        emit presentedChanged();
}
