/*
 * An attached QML object that maps a three-way state text onto the item's visible, opacity and
 * enabled properties and reads the state back from them, so "invisible" is a visible item at
 * opacity 0.
 */
#include "VisibilityState.h"

VisibilityState::VisibilityState(QObject* target)
    : QObject(target), m_item(qobject_cast<QQuickItem*>(target))
{
}

QString VisibilityState::state() const
{
    if (!m_item || !m_item->isVisible())
        return QLatin1String(gone);
    // A hidden item reads as gone whatever its opacity; only an opacity of exactly 0 reads as
    // invisible.
    return QLatin1String(m_item->opacity() == 0 ? invisible : visible);
}

void VisibilityState::setState(const QString& state)
{
    if (state != QLatin1String(visible) && state != QLatin1String(invisible) &&
        state != QLatin1String(gone))
        qFatal("Unknown visibility state %s", qPrintable(state));
    if (!m_item || state == this->state())
        return;
    // Layouts give no space to an item that is not visible, so "gone" needs nothing more.
    m_item->setVisible(state != QLatin1String(gone));
    m_item->setOpacity(state == QLatin1String(invisible) ? 0 : 1);
    // Only "visible" stays enabled, so an invisible item takes no input while it keeps its space.
    m_item->setEnabled(state == QLatin1String(visible));
    emit stateChanged();
}
