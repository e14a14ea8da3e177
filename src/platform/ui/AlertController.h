#pragma once

#include "ViewController.h"

#include <QList>

// One button of an alert or action sheet.
class AlertAction : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Added by AlertController")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int style READ style CONSTANT)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool isCancel READ isCancel CONSTANT)
    Q_PROPERTY(bool isDestructive READ isDestructive CONSTANT)

public:
    enum Style { defaultStyle, cancel, destructive };
    Q_ENUM(Style)

    AlertAction(QString title, Style style, std::function<void()> handler, QObject* parent)
        : QObject(parent), m_title(std::move(title)), m_style(style), m_handler(std::move(handler))
    {
    }

    QString title() const { return m_title; }
    int style() const { return m_style; }
    bool isCancel() const { return m_style == cancel; }
    bool isDestructive() const { return m_style == destructive; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    void run() const
    {
        if (m_handler)
            m_handler();
    }

signals:
    void enabledChanged();

private:
    QString m_title;
    Style m_style;
    std::function<void()> m_handler;
    bool m_enabled = true;
};

// An alert or an action sheet: title (plain or styled), message, actions, a preferred action,
// a tint and optionally a content view (a picker or a text field) shown between them.
class AlertController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screens")
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString attributedTitle READ attributedTitle WRITE setAttributedTitle NOTIFY contentChanged)
    // The title as shown, without markup: what a screen reader says.
    Q_PROPERTY(QString plainTitle READ plainTitle NOTIFY plainTitleChanged)
    Q_PROPERTY(bool actionSheet READ isActionSheet CONSTANT)
    Q_PROPERTY(QList<QObject*> actions READ actionObjects NOTIFY actionsChanged)
    Q_PROPERTY(int preferredActionIndex READ preferredActionIndex NOTIFY actionsChanged)
    Q_PROPERTY(QString contentKind READ contentKind NOTIFY contentChanged)
    Q_PROPERTY(QObject* contentObject READ contentObject NOTIFY contentChanged)
    Q_PROPERTY(QUrl contentViewSource READ contentViewSource NOTIFY contentChanged)

public:
    enum Style { alertStyle, actionSheetStyle };

    AlertController(const QString& title, const QString& message, Style style,
                    QObject* parent = nullptr);

    QString message() const { return m_message; }
    QString attributedTitle() const { return m_attributedTitle; }
    void setAttributedTitle(const QString& richText);
    QString plainTitle() const;
    // Rich text as it reads: the tags gone, entities decoded, white space collapsed.
    static QString plainText(const QString& richText);
    bool isActionSheet() const { return m_style == actionSheetStyle; }

    AlertAction* addAction(const QString& title, AlertAction::Style style,
                           std::function<void()> handler = {});
    QList<AlertAction*> actions() const { return m_actions; }
    QList<QObject*> actionObjects() const;
    void setPreferredAction(AlertAction* action);
    int preferredActionIndex() const { return int(m_actions.indexOf(m_preferred)); }

    // The view between title and actions: "timeIntervalPicker", "currencyPicker",
    // "dateTimePicker", "datePicker" or "textField", drawn by the QML file `viewSource` from
    // `object` (its `model`).
    void setContent(const QString& kind, QObject* object, const QUrl& viewSource);
    QUrl contentViewSource() const { return m_contentSource; }
    QString contentKind() const { return m_contentKind; }
    QObject* contentObject() const { return m_contentObject; }

    // Runs the action's handler and closes the alert; a disabled action does nothing.
    Q_INVOKABLE void trigger(int index);
    // The action titled so, for tests and keyboard shortcuts.
    AlertAction* action(const QString& title) const;

signals:
    void actionsChanged();
    void contentChanged();
    void plainTitleChanged();

private:
    QString m_message, m_attributedTitle, m_contentKind;
    QUrl m_contentSource;
    Style m_style;
    QList<AlertAction*> m_actions;
    AlertAction* m_preferred = nullptr;
    QPointer<QObject> m_contentObject;
};
