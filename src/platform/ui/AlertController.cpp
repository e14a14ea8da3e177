/*
 * Holds an alert's state for its QML view: a title and an optional rich title, actions in the
 * order added, a preferred action and optional content. trigger() closes the alert before running
 * the chosen handler, guarding against the action being deleted in between.
 */
#include "AlertController.h"

#include <QTextDocumentFragment>

void AlertAction::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

AlertController::AlertController(const QString& title, const QString& message, Style style,
                                 QObject* parent)
    : ViewController(QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/AlertView.qml")), parent),
      m_message(message),
      m_style(style)
{
    setTitle(title);
    // Every plain title change is also a plainTitle change, so the property follows setTitle too.
    connect(this, &ViewController::titleChanged, this, &AlertController::plainTitleChanged);
}

void AlertController::setAttributedTitle(const QString& richText)
{
    m_attributedTitle = richText;
    emit contentChanged();
    emit plainTitleChanged();
}

QString AlertController::plainTitle() const
{
    // A rich title wins once it is set; an empty one falls back to title().
    return m_attributedTitle.isEmpty() ? title() : plainText(m_attributedTitle);
}

QString AlertController::plainText(const QString& richText)
{
    QString text = QTextDocumentFragment::fromHtml(richText).toPlainText();
    // An image leaves a placeholder character; line breaks and no-break spaces read as spaces.
    text.remove(QChar::ObjectReplacementCharacter);
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    // For "a&nbsp; b", the no-break space becomes a space and simplified() collapses the run,
    // giving "a b".
    return text.simplified();
}

AlertAction* AlertController::addAction(const QString& title, AlertAction::Style style,
                                        std::function<void()> handler)
{
    // The controller parents each action, so the actions live as long as it does.
    auto* action = new AlertAction(title, style, std::move(handler), this);
    m_actions << action;
    emit actionsChanged();
    return action;
}

QList<QObject*> AlertController::actionObjects() const
{
    return QList<QObject*>(m_actions.cbegin(), m_actions.cend());
}

void AlertController::setPreferredAction(AlertAction* action)
{
    // An action that is not in the list makes preferredActionIndex -1.
    m_preferred = action;
    emit actionsChanged();
}

void AlertController::setContent(const QString& kind, QObject* object, const QUrl& viewSource)
{
    m_contentKind = kind;
    m_contentSource = viewSource;
    m_contentObject = object;
    // An object without a parent is adopted; one with a parent keeps it. m_contentObject is a
    // QPointer, so a deleted object reads as null.
    if (object && !object->parent())
        object->setParent(this);
    emit contentChanged();
}

void AlertController::trigger(int index)
{
    // value() returns null for an index out of range, e.g. -1, so such a trigger does nothing.
    AlertAction* chosen = m_actions.value(index);
    if (!chosen || !chosen->isEnabled())
        return;
    // The alert closes first, so a handler may present the next screen.
    QPointer<AlertAction> guard(chosen);
    // If the action is deleted during dismiss, the guard turns null and the handler is skipped.
    dismiss({});
    if (guard)
        guard->run();
}

AlertAction* AlertController::action(const QString& title) const
{
    // Searches in insertion order, so with duplicate titles the first one added is returned.
    for (AlertAction* candidate : m_actions)
        if (candidate->title() == title)
            return candidate;
    return nullptr;
}
