/*
 * Lets the user pick from a fixed list of habit icon names. The presenting screen sets the tint
 * colour, the current icon and a listener. Tapping an index hands the icon name at that index to
 * the listener and dismisses the picker. The listener is held as a plain QObject and cast to
 * IconChangeDelegate only when a choice is made.
 */
#include "IconSelectionVC.h"

#include "IconChangeDelegate.h"
#include "Localization.h"

IconSelectionVC::IconSelectionVC(QObject* parent) : ViewController({}, parent)
{
    setTitle(Localization::text("title.icon.selection"));
}

// Emits only on a real change, so setting the same colour again triggers no refresh;
// setCurrentIcon follows the same rule.
void IconSelectionVC::setIconsColor(const QColor& color)
{
    if (color == m_iconsColor)
        return;
    m_iconsColor = color;
    emit iconsColorChanged();
}

void IconSelectionVC::setCurrentIcon(const QString& iconName)
{
    if (iconName == m_currentIcon)
        return;
    m_currentIcon = iconName;
    emit currentIconChanged();
}

// Built once, on the first call. selectItem turns an index into a name through this order, so
// inserting an entry shifts every later index.
const QStringList& IconSelectionVC::icons()
{
    static const QStringList names = {
        QStringLiteral("habit-default"), QStringLiteral("habit-alcohol"), QStringLiteral("habit-smoking"),
        QStringLiteral("habit-drugs"), QStringLiteral("habit-pills"), QStringLiteral("habit-weed"),
        QStringLiteral("habit-porn"), QStringLiteral("habit-tv"), QStringLiteral("habit-games"),
        QStringLiteral("habit-gamepad"), QStringLiteral("habit-facebook"), QStringLiteral("habit-instagram"),
        QStringLiteral("habit-reddit"), QStringLiteral("habit-twitter"), QStringLiteral("habit-youtube"),
        QStringLiteral("habit-fastfood"), QStringLiteral("habit-overeating"), QStringLiteral("habit-pizza"),
        QStringLiteral("habit-chewing-gum"), QStringLiteral("habit-candy"), QStringLiteral("habit-meat"),
        QStringLiteral("habit-salt"), QStringLiteral("habit-coffee"), QStringLiteral("habit-soda"),
        QStringLiteral("habit-sugar"), QStringLiteral("habit-bus"), QStringLiteral("habit-car"),
        QStringLiteral("habit-cash"), QStringLiteral("habit-casino"), QStringLiteral("habit-gambling"),
        QStringLiteral("habit-couch"), QStringLiteral("habit-emotion-angry"),
        QStringLiteral("habit-emotion-happy-sad"), QStringLiteral("habit-emotion-happy"),
        QStringLiteral("habit-emotion-natural"), QStringLiteral("habit-golfing"), QStringLiteral("habit-mucis"),
        QStringLiteral("habit-headphones"), QStringLiteral("habit-lie"), QStringLiteral("habit-cursing"),
        QStringLiteral("habit-dislike"), QStringLiteral("habit-like"), QStringLiteral("habit-phone"),
        QStringLiteral("habit-calling"), QStringLiteral("habit-missing-alerts"),
        QStringLiteral("habit-missing-calls"), QStringLiteral("habit-napping"), QStringLiteral("habit-oversleep"),
        QStringLiteral("habit-snoozing"), QStringLiteral("habit-nose-picking"),
        QStringLiteral("habit-biting-fingernails"), QStringLiteral("habit-procrastination"),
        QStringLiteral("habit-quarrel"), QStringLiteral("habit-shopping-chart"), QStringLiteral("habit-shopping"),
        QStringLiteral("habit-slow"), QStringLiteral("habit-toxic"),
    };
    return names;
}

void IconSelectionVC::setIconChangeListener(QObject* listener)
{
    m_listener = listener;
}

// Null when no listener is set, or when its class does not declare IconChangeDelegate through
// Q_INTERFACES.
IconChangeDelegate* IconSelectionVC::iconChangeListener() const
{
    return qobject_cast<IconChangeDelegate*>(m_listener.data());
}

// An out-of-range index is ignored and the picker stays open. A valid one dismisses the picker
// even when no listener answers.
void IconSelectionVC::selectItem(int index)
{
    if (index < 0 || index >= icons().size())
        return;
    if (IconChangeDelegate* listener = iconChangeListener())
        listener->iconChanged(icons()[index]);
    dismiss();
}

// Closing tells the listener nothing, so no icon change is reported.
void IconSelectionVC::onCloseButtonPressed()
{
    dismiss();
}
