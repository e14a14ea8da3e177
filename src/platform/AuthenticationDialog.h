#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

// The app's own device-owner password dialog, as the platform would show its system sheet:
// one per process, opened by an authentication context and drawn by the window over
// everything. It never keeps what was typed.
class AuthenticationDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(QString reason READ reason NOTIFY contentChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY contentChanged)
    Q_PROPERTY(bool echo READ echo NOTIFY contentChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY contentChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY contentChanged)
    Q_PROPERTY(bool noticeIsError READ noticeIsError NOTIFY contentChanged)
    // Raised on every new question, so the view empties its field and takes the focus.
    Q_PROPERTY(int question READ question NOTIFY contentChanged)

public:
    using SubmitHandler = std::function<void(QByteArray& secret)>;
    using CancelHandler = std::function<void()>;

    static AuthenticationDialog& shared();

    // Opens for `owner`; an earlier owner's dialog is cancelled first.
    void open(QObject* owner, const QString& reason, const QString& prompt, SubmitHandler submit,
              CancelHandler cancel);
    // Closes when `owner` is the one it is open for.
    void close(QObject* owner);
    // A new question on the open dialog (PAM's next prompt, or the password again).
    void ask(const QString& prompt, bool echo);
    void setBusy(bool busy);
    void setNotice(const QString& text, bool isError);

    bool isActive() const { return m_owner != nullptr; }
    QString reason() const { return m_reason; }
    QString prompt() const { return m_prompt; }
    bool echo() const { return m_echo; }
    bool isBusy() const { return m_busy; }
    QString notice() const { return m_notice; }
    bool noticeIsError() const { return m_noticeIsError; }
    int question() const { return m_question; }

    // From the view: what the user typed, and the cancel button or Escape.
    Q_INVOKABLE void submit(const QString& text);
    Q_INVOKABLE void cancel();

signals:
    void activeChanged();
    void contentChanged();

private:
    AuthenticationDialog() = default;
    void reset();

    QPointer<QObject> m_owner;
    SubmitHandler m_submit;
    CancelHandler m_cancel;
    QString m_reason, m_prompt, m_notice;
    bool m_echo = false;
    bool m_busy = false;
    bool m_noticeIsError = false;
    int m_question = 0;
};
