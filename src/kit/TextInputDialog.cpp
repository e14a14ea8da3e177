/*
 * Holds one text prompt: each text change re-checks the validation rule and flips okEnabled, and
 * ok, cancel or an accepted Return end the dialog once through finish.
 */
#include "TextInputDialog.h"

TextInputDialog::TextInputDialog(QString title, QString message, QString cancelButtonTitle,
                                 QString okButtonTitle, TextValidationRule rule,
                                 std::function<void(TextInputDialog&)> textFieldConfiguration,
                                 std::function<void(const TextInputResult&)> onCompletion,
                                 QObject* parent)
    : QObject(parent),
      m_title(std::move(title)),
      m_message(std::move(message)),
      m_cancelTitle(std::move(cancelButtonTitle)),
      m_okTitle(std::move(okButtonTitle)),
      m_rule(std::move(rule)),
      m_completion(std::move(onCompletion))
{
    // The configuration runs before OK's state is set, so it may preset the text or the field
    // options first.
    if (textFieldConfiguration)
        textFieldConfiguration(*this);
    // The initial text decides the initial state of OK.
    m_okEnabled = m_rule.accepts(m_text);
}

void TextInputDialog::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    const bool enabled = m_rule.accepts(m_text);
    if (enabled != m_okEnabled) {
        m_okEnabled = enabled;
        emit okEnabledChanged();
    }
}

void TextInputDialog::ok()
{
    // OK while disabled does nothing and leaves the dialog open.
    if (m_okEnabled)
        finish({TextInputResult::Kind::ok, m_text});
}

void TextInputDialog::cancel()
{
    // Cancel always ends the dialog, with empty text.
    finish({TextInputResult::Kind::cancel, QString()});
}

bool TextInputDialog::returnPressed()
{
    const bool accepted = m_rule.accepts(m_text);
    if (accepted)
        ok();
    return accepted;
}

void TextInputDialog::finish(const TextInputResult& result)
{
    // Only the first answer counts; the completion runs before finished is emitted.
    if (m_finished)
        return;
    m_finished = true;
    if (m_completion)
        m_completion(result);
    emit finished();
}
