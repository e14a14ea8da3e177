/*
 * Wraps Qt's accessible interface for a Quick item and forwards each query to it, changing a few
 * answers. The inner interface is held by its registered id and looked up again on every call, so
 * once the id no longer resolves, each method returns an empty answer (null, 0, -1, an empty
 * string or NoRole). A disabled item reports itself disabled and unfocusable, ignores setText and
 * hides its actions. Name and Description texts are flattened for speech, and an unnamed dialog
 * borrows a name from its descendants.
 */
#include "QuickItemAccessible.h"

#include <QQuickItem>

QuickItemAccessible::QuickItemAccessible(QAccessibleInterface* inner) : m_inner(QAccessible::uniqueId(inner)) {}

QuickItemAccessible::~QuickItemAccessible()
{
    // Deletes the inner interface only while its id still resolves, so one Qt has already removed
    // is not deleted a second time.
    if (QAccessible::accessibleInterface(m_inner))
        QAccessible::deleteAccessibleInterface(m_inner);
}

namespace {
QAccessibleInterface* innerOf(QAccessible::Id id)
{
    return QAccessible::accessibleInterface(id);
}
} // namespace

bool QuickItemAccessible::isValid() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner && inner->isValid();
}

QObject* QuickItemAccessible::object() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->object() : nullptr;
}

QWindow* QuickItemAccessible::window() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->window() : nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> QuickItemAccessible::relations(QAccessible::Relation match) const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->relations(match) : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
}

QAccessibleInterface* QuickItemAccessible::focusChild() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->focusChild() : nullptr;
}

QAccessibleInterface* QuickItemAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->childAt(x, y) : nullptr;
}

QAccessibleInterface* QuickItemAccessible::parent() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->parent() : nullptr;
}

QAccessibleInterface* QuickItemAccessible::child(int index) const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->child(index) : nullptr;
}

int QuickItemAccessible::childCount() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->childCount() : 0;
}

int QuickItemAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->indexOfChild(child) : -1;
}

QString QuickItemAccessible::text(QAccessible::Text t) const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    QString text = inner ? inner->text(t) : QString();
    // Only an empty Name on an item whose own role is Dialog is replaced; the borrowed name is
    // returned as found, without passing through spoken().
    if (t == QAccessible::Name && text.isEmpty() && inner && inner->role() == QAccessible::Dialog)
        return heldDialogName();
    if (t == QAccessible::Name || t == QAccessible::Description)
        return spoken(std::move(text));
    return text;
}

QString QuickItemAccessible::spoken(QString text)
{
    // What only steers line breaks on screen (a number kept with its unit, a hyphenation
    // point in a long word) is plain text to a screen reader and to whoever searches names.
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    text.replace(QChar(0x202F), QLatin1Char(' '));
    text.remove(QChar(0x00AD));
    return text;
}

QString QuickItemAccessible::heldDialogName() const
{
    // A popup's own item is a dialog around its content, which names itself as a dialog or an
    // alert (a few levels down at most), or else is named by its first heading.
    QString heading;
    // Breadth-first walk: level holds the interfaces at one depth and next gathers all their
    // children. Depths run from 0 to 5, so headings are looked for up to six levels below the
    // item, while a dialog or alert only counts at depths 0 to 3.
    QList<QAccessibleInterface*> level{innerOf(m_inner)};
    for (int depth = 0; depth < 6 && !level.isEmpty(); ++depth) {
        QList<QAccessibleInterface*> next;
        for (QAccessibleInterface* iface : std::as_const(level)) {
            for (int i = 0; iface && i < iface->childCount(); ++i) {
                QAccessibleInterface* child = iface->child(i);
                if (!child)
                    continue;
                const QString name = child->text(QAccessible::Name);
                const bool dialog = child->role() == QAccessible::Dialog || child->role() == QAccessible::AlertMessage;
                // A named dialog or alert returns at once, ahead of any heading already seen.
                if (dialog && !name.isEmpty() && depth < 4)
                    return name;
                // An empty heading name leaves heading empty, so the first heading with a
                // non-empty name is the one kept.
                if (child->role() == QAccessible::Heading && heading.isEmpty())
                    heading = name;
                next << child;
            }
        }
        level = next;
    }
    // Empty when nothing matched, which leaves the dialog unnamed.
    return heading;
}

void QuickItemAccessible::setText(QAccessible::Text t, const QString& text)
{
    // While the item is disabled, edits are dropped without notice.
    if (QAccessibleInterface* inner = innerOf(m_inner); inner && !disabled())
        inner->setText(t, text);
}

QRect QuickItemAccessible::rect() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->rect() : QRect();
}

QAccessible::Role QuickItemAccessible::role() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->role() : QAccessible::NoRole;
}

QAccessible::State QuickItemAccessible::state() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    QAccessible::State st = inner ? inner->state() : QAccessible::State();
    // Disabled overrides whatever Qt reported, and the item is also marked unfocusable.
    if (disabled()) {
        st.disabled = true;
        st.focusable = false;
    }
    return st;
}

QColor QuickItemAccessible::foregroundColor() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->foregroundColor() : QColor();
}

QColor QuickItemAccessible::backgroundColor() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->backgroundColor() : QColor();
}

void* QuickItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Actions go through here, so a disabled item offers none; the rest is Qt's.
    if (type == QAccessible::ActionInterface)
        return innerActions() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    QAccessibleInterface* inner = innerOf(m_inner);
    return inner ? inner->interface_cast(type) : nullptr;
}

QStringList QuickItemAccessible::actionNames() const
{
    QAccessibleActionInterface* actions = innerActions();
    // A disabled item lists no actions, but descriptions and key bindings are still forwarded.
    return actions && !disabled() ? actions->actionNames() : QStringList();
}

QString QuickItemAccessible::localizedActionDescription(const QString& name) const
{
    QAccessibleActionInterface* actions = innerActions();
    return actions ? actions->localizedActionDescription(name) : QString();
}

void QuickItemAccessible::doAction(const QString& name)
{
    // Pressing an action on a disabled item does nothing.
    if (QAccessibleActionInterface* actions = innerActions(); actions && !disabled())
        actions->doAction(name);
}

QStringList QuickItemAccessible::keyBindingsForAction(const QString& name) const
{
    QAccessibleActionInterface* actions = innerActions();
    return actions ? actions->keyBindingsForAction(name) : QStringList();
}

bool QuickItemAccessible::disabled() const
{
    // object() is null once the inner interface is gone, and a non-Quick object gives a failed
    // cast; in both cases the item does not count as disabled.
    const auto* item = qobject_cast<const QQuickItem*>(object());
    return item && !item->isEnabled();
}

QAccessibleActionInterface* QuickItemAccessible::innerActions() const
{
    QAccessibleInterface* inner = innerOf(m_inner);
    // Null both when the inner interface is gone and when it offers no actions.
    return inner ? inner->actionInterface() : nullptr;
}
