/*
 * Gives the sharing card the habit's colour and passes share presses on.
 */
#include "OverviewCardOptionsCell.h"

#include "Habit.h"
#include "NamedColors.h"

OverviewCardOptionsCell::OverviewCardOptionsCell(QObject* parent) : QObject(parent) {}

void OverviewCardOptionsCell::setup(Habit* habit)
{
    // A null habit keeps the old colour and emits nothing.
    if (!habit)
        return;
    m_color = NamedColors::shared().color(habit->namedColor());
    emit habitChanged();
}

void OverviewCardOptionsCell::onShareButtonPressed()
{
    if (actionCardListenerShare)
        actionCardListenerShare();
}
