#include "ButtonKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {
bool isReturn(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers others = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           others == Qt::NoModifier;
}

// The window's focused item when it is a button of any kind (Qt's AbstractButton underlies
// them all: tool, tab, menu and check buttons, delegates).
QQuickItem* focusedButton(QObject* receiver)
{
    auto* item = qobject_cast<QQuickItem*>(receiver);
    if (!item || !item->window() || item->window()->activeFocusItem() != item)
        return nullptr;
    return item->inherits("QQuickAbstractButton") && item->isEnabled() ? item : nullptr;
}
} // namespace

void ButtonKeys::install()
{
    static ButtonKeys* installed = nullptr;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new ButtonKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

bool ButtonKeys::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || m_forwarding)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isReturn(key))
        return false;
    QQuickItem* button = focusedButton(receiver);
    if (!button)
        return false;

    if (type == QEvent::KeyRelease) {
        if (button != m_pressed || key->isAutoRepeat())
            return false;
        m_pressed = nullptr;
        QKeyEvent space(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &space);
        return true;
    }
    // The button itself first; what it leaves does not go on to the screen around it (a
    // screen's Return would save while the focus is on its Cancel button).
    m_forwarding = true;
    key->accept();
    QCoreApplication::sendEvent(button, key);
    m_forwarding = false;
    if (key->isAccepted() || key->isAutoRepeat()) {
        key->accept();
        return true;
    }
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(button, &space);
    m_pressed = button;
    key->accept();
    return true;
}
