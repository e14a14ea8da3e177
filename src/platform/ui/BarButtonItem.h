#pragma once

#include <QKeySequence>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// A button of a navigation bar or toolbar: an icon or a title, and what it does.
class BarButtonItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screens")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool flexibleSpace READ isFlexibleSpace CONSTANT)
    // The key that presses it while its bar shows (portable text, for QML's Shortcut), and
    // what hovering shows: the title with the key as the desktop writes it.
    Q_PROPERTY(QString shortcut READ shortcutText CONSTANT)
    Q_PROPERTY(QString toolTip READ toolTip CONSTANT)

public:
    BarButtonItem(QString title, QString icon, std::function<void()> action, QObject* parent = nullptr)
        : QObject(parent), m_title(std::move(title)), m_icon(std::move(icon)), m_action(std::move(action))
    {
    }
    // Space that pushes the items around it apart.
    static BarButtonItem* flexibleSpaceItem(QObject* parent)
    {
        auto* item = new BarButtonItem({}, {}, {}, parent);
        item->m_flexible = true;
        return item;
    }

    QString title() const { return m_title; }
    QString icon() const { return m_icon; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled)
    {
        if (enabled != m_enabled) {
            m_enabled = enabled;
            emit enabledChanged();
        }
    }
    bool isFlexibleSpace() const { return m_flexible; }
    QKeySequence shortcut() const { return m_shortcut; }
    // Set before the item is shown.
    void setShortcut(const QKeySequence& shortcut) { m_shortcut = shortcut; }
    QString shortcutText() const { return m_shortcut.toString(QKeySequence::PortableText); }
    QString toolTip() const;
    Q_INVOKABLE void trigger()
    {
        if (m_enabled && m_action)
            m_action();
    }

signals:
    void enabledChanged();

private:
    QString m_title, m_icon;
    std::function<void()> m_action;
    QKeySequence m_shortcut;
    bool m_enabled = true;
    bool m_flexible = false;
};
