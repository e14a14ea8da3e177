/*
 * Holds one owner's password dialog. open() stores the owner's handlers and its first prompt.
 * submit() and cancel() come from the view and call those handlers, while ask(), setBusy() and
 * setNotice() let the owner drive the next step. The owner is held by QPointer, so an owner that
 * is destroyed reads as inactive.
 */
#include "AuthenticationDialog.h"

#include "PamAuthenticator.h"

AuthenticationDialog& AuthenticationDialog::shared()
{
    static AuthenticationDialog instance;
    return instance;
}

void AuthenticationDialog::open(QObject* owner, const QString& reason, const QString& prompt,
                                SubmitHandler submit, CancelHandler cancel)
{
    // The earlier owner's cancel handler runs before its handlers are replaced.
    if (m_owner && m_owner != owner)
        this->cancel();
    m_owner = owner;
    m_submit = std::move(submit);
    m_cancel = std::move(cancel);
    m_reason = reason;
    m_notice.clear();
    m_noticeIsError = false;
    // ask() also clears busy and raises the question counter, so the view empties its field for
    // the first prompt.
    ask(prompt, false);
    emit activeChanged();
}

void AuthenticationDialog::close(QObject* owner)
{
    if (!m_owner || m_owner != owner)
        return;
    reset();
}

void AuthenticationDialog::reset()
{
    m_owner = nullptr;
    m_submit = {};
    m_cancel = {};
    m_reason.clear();
    m_prompt.clear();
    m_notice.clear();
    m_busy = false;
    m_echo = false;
    emit contentChanged();
    emit activeChanged();
}

void AuthenticationDialog::ask(const QString& prompt, bool echo)
{
    m_prompt = prompt;
    m_echo = echo;
    m_busy = false;
    ++m_question;
    emit contentChanged();
}

void AuthenticationDialog::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit contentChanged();
}

void AuthenticationDialog::setNotice(const QString& text, bool isError)
{
    m_notice = text;
    m_noticeIsError = isError;
    emit contentChanged();
}

void AuthenticationDialog::submit(const QString& text)
{
    QByteArray secret = text.toUtf8();
    // Nothing to check while a check runs, and an empty answer is never a password.
    if (!m_owner || m_busy || secret.isEmpty() || !m_submit) {
        PamAuthenticator::wipe(secret);
        return;
    }
    m_busy = true;
    m_notice.clear();
    emit contentChanged();
    // Copied first, because the handler may call open() or close(), which replace m_submit while
    // it runs.
    const SubmitHandler handler = m_submit;
    handler(secret);
    // The handler gets the buffer by reference; it is wiped here after the handler returns.
    PamAuthenticator::wipe(secret);
}

void AuthenticationDialog::cancel()
{
    if (!m_owner)
        return;
    // Taken before reset() empties it and called afterwards, so the handler sees the dialog
    // already closed and may open a new one.
    const CancelHandler handler = m_cancel;
    reset();
    if (handler)
        handler();
}
