#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

struct PamExchange;

// Checks a user's password with PAM on a worker thread, so the window never waits for it.
// PAM's conversation is relayed: its messages arrive as signals, and any prompt after the
// first password prompt is put to the user (answer() or cancel()). The password is wiped as
// soon as PAM is done with it and never leaves this class.
class PamAuthenticator : public QObject {
    Q_OBJECT
public:
    enum class Outcome { success, failed, locked, unavailable, cancelled };
    Q_ENUM(Outcome)

    // The app's own PAM service; without its file PAM falls back to "other".
    static constexpr const char* defaultService = "brevant";

    explicit PamAuthenticator(QString service = QLatin1String(defaultService),
                              QObject* parent = nullptr);
    // A check still running is cancelled; its result is dropped.
    ~PamAuthenticator() override;

    // The logged-in user, the owner of this session.
    static QString currentUser();

    // Whether PAM can check `user`: PAM starts for the service (its file or "other" exists)
    // and the account has a password (when that can be read at all).
    bool canAuthenticate(const QString& user) const;
    // The directories PAM reads service files from; tests point it at their own.
    void setServiceDirectories(const QStringList& directories) { m_serviceDirectories = directories; }

    // Starts one check with `password`, which is wiped here. Only one runs at a time.
    void start(const QString& user, QByteArray& password);
    bool isRunning() const { return m_exchange != nullptr; }
    // Answers the prompt last signalled; `response` is wiped here.
    void answer(QByteArray& response);
    // Ends the running check: a prompt being asked is refused, and the result is dropped.
    void cancel();

    // Overwrites a secret in place, past the optimiser.
    static void wipe(QByteArray& secret);

signals:
    void message(const QString& text, bool isError);
    void promptRequested(const QString& text, bool echo);
    void finished(PamAuthenticator::Outcome outcome);

private:
    bool hasServiceFile() const;
    void deliver(Outcome outcome);

    QString m_service;
    QStringList m_serviceDirectories;
    std::shared_ptr<PamExchange> m_exchange;
};
