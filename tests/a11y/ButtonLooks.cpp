#include "ButtonLooks.h"

#include "ModalAccessibility.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {
// A button or a part drawn fainter than this is not seen at all: hidden, not unavailable.
constexpr double undrawn = 0.05;

bool isButtonRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::Link:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonDropGrid:
        return true;
    default:
        return false;
    }
}

// Set with Accessible.ignored: the item is left out of what a screen reader gets.
bool isIgnored(const QQuickItem* item)
{
    const QObjectList children = item->children();
    return std::any_of(children.cbegin(), children.cend(), [](const QObject* child) {
        return child->inherits("QQuickAccessibleAttached") && child->property("ignored").toBool();
    });
}

QAccessibleInterface* accessibleOf(QQuickItem* item)
{
    return isIgnored(item) ? nullptr : QAccessible::queryAccessibleInterface(item);
}

bool isButton(QQuickItem* item, QAccessibleInterface* iface)
{
    return iface && (item->inherits("QQuickAbstractButton") || isButtonRole(iface->role()));
}

QString nameOf(QAccessibleInterface* iface)
{
    return iface ? iface->text(QAccessible::Name) : QString();
}

double effectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// How strongly a part is drawn: its opacity, times that of its strongest child when the part
// itself draws nothing but holds what does.
double partLook(const QQuickItem* part)
{
    if (part->flags().testFlag(QQuickItem::ItemHasContents))
        return part->opacity();
    double strongest = -1;
    const QList<QQuickItem*> children = part->childItems();
    for (const QQuickItem* child : children)
        if (child->isVisible())
            strongest = std::max(strongest, partLook(child));
    return part->opacity() * (strongest < 0 ? 1 : strongest);
}

// The most visible text or icon inside an item, relative to it; -1 when it holds none. Buttons
// inside it have looks of their own.
double strongestTitle(const QQuickItem* item)
{
    double strongest = -1;
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children) {
        if (!child->isVisible() || child->inherits("QQuickAbstractButton"))
            continue;
        if (child->inherits("QQuickText") || child->inherits("QQuickImage"))
            strongest = std::max(strongest, child->opacity());
        else if (const double inner = strongestTitle(child); inner >= 0)
            strongest = std::max(strongest, child->opacity() * inner);
    }
    return strongest;
}

// A button fades its title to say it is unavailable: a control's content item, or the text and
// icons of a button made of plain items.
double titleLook(const QQuickItem* item)
{
    if (const auto* content = item->property("contentItem").value<QQuickItem*>())
        return content->isVisible() ? partLook(content) : 1;
    const double title = strongestTitle(item);
    return title < 0 ? 1 : title;
}

// A switch inside a row that speaks for it is named by the row.
QString speakerName(QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        QAccessibleInterface* iface = accessibleOf(item);
        if (isButton(item, iface) && !nameOf(iface).isEmpty())
            return nameOf(iface);
    }
    return {};
}
} // namespace

ButtonLooks::ButtonLooks(QQuickWindow* window)
{
    if (window && window->contentItem())
        visit(window->contentItem());
}

void ButtonLooks::visit(QQuickItem* item)
{
    if (!item->isVisible() || ModalAccessibility::isCovered(item))
        return;
    QAccessibleInterface* iface = accessibleOf(item);
    if (isButton(item, iface)) {
        const double look = effectiveOpacity(item) * titleLook(item);
        const QString name = nameOf(iface);
        if (look >= undrawn && !name.isEmpty() && (!item->isEnabled() || look < dimmedOpacity))
            m_dimmed << name;
        m_seen << QStringLiteral("%1 %2 %3").arg(name).arg(qRound(look * 100)).arg(item->isEnabled());
    }
    if (item->inherits("QQuickAbstractButton") && item->property("checkable").toBool()
        && item->property("checked").toBool()) {
        const QString name = speakerName(item);
        if (!name.isEmpty())
            m_on << name;
        m_seen << QStringLiteral("on ") + name;
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        visit(child);
}
