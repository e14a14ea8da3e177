/*
 * Builds the hover text: the title alone, or the title and shortcut in native notation.
 */
#include "BarButtonItem.h"

#include "Localization.h"

QString BarButtonItem::toolTip() const
{
    if (m_shortcut.isEmpty())
        return m_title;
    return Localization::text("shortcut.toolTip")
        .arg(m_title, m_shortcut.toString(QKeySequence::NativeText));
}
