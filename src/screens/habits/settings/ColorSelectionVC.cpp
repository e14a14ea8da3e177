/*
 * Offers the fixed habit colour names as swatches, keeps the current one for marking, and tells
 * the weakly held listener of a choice before closing.
 */
#include "ColorSelectionVC.h"

#include "ColorChangeDelegate.h"
#include "Localization.h"
#include "NamedColors.h"

ColorSelectionVC::ColorSelectionVC(QObject* parent) : ViewController({}, parent)
{
    setTitle(Localization::text("title.color.selection"));
    setTintColor(NamedColors::shared().color(QStringLiteral("habitColor1")));
}

void ColorSelectionVC::setCurrentColor(const QString& colorName)
{
    // Setting the same name again emits nothing.
    if (colorName == m_currentColor)
        return;
    m_currentColor = colorName;
    emit currentColorChanged();
}

const QStringList& ColorSelectionVC::colors()
{
    // Built once on the first call; every later call returns the same list.
    static const QStringList names = [] {
        QStringList list;
        for (int i = 1; i <= 21; ++i)
            list << QStringLiteral("habitColor%1").arg(i);
        return list;
    }();
    return names;
}

void ColorSelectionVC::setColorChangeListener(QObject* listener)
{
    m_listener = listener;
}

ColorChangeDelegate* ColorSelectionVC::colorChangeListener() const
{
    // Null when the listener is gone or does not implement ColorChangeDelegate.
    return qobject_cast<ColorChangeDelegate*>(m_listener.data());
}

void ColorSelectionVC::selectItem(int index)
{
    // An index outside the list is ignored and the picker stays open.
    if (index < 0 || index >= colors().size())
        return;
    if (ColorChangeDelegate* listener = colorChangeListener())
        listener->colorChanged(colors()[index]);
    // Closes even when no listener received the choice.
    dismiss();
}

void ColorSelectionVC::onCloseButtonPressed()
{
    dismiss();
}
