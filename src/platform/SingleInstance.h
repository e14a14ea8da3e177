#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QUrl>

#include <optional>

class QLocalServer;
class QLocalSocket;

// Keeps one running app per user and container: a second start hands its link (or just a
// request to come forward) to the running app and quits, with the activation token its
// launcher gave it, so the running app may take the focus. The socket lives in a directory only
// this user can write to, and each end checks which user is on the other.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user both ends must belong to: this process's own. Tests name another, since they
    // cannot switch users.
    void setOwnerUid(uint uid) { m_ownerUid = uid; }
    uint ownerUid() const { return m_ownerUid; }

    // Sent with the next message: the token that lets the running app take the focus
    // (Wayland's xdg-activation). An invalid one is not sent.
    void setActivationToken(const QString& token) { m_activationToken = token; }
    // The token a launcher gave this process (XDG_ACTIVATION_TOKEN), when valid.
    static QString activationTokenFromEnvironment();
    // Printable ASCII without spaces, 1 to 255 characters: what launchers and compositors use.
    static bool isValidActivationToken(QByteArrayView token);

    // True when another instance of this user took the message; this process should then quit.
    bool forwardToRunningInstance(const QUrl& url, int timeoutMs = 1000);
    // True when an app of this user for this container is running (nothing is sent to it).
    static bool isRunning(int timeoutMs = 500);
    // Starts answering later starts; a socket left by a killed app is replaced, a live one is
    // not. False when the socket cannot be created.
    bool listen();

    // The socket's full path: in XDG_RUNTIME_DIR when that is private to this user, else in
    // the container. Empty when neither is private.
    static QString socketPath();
    // The user on the other end of a connected local socket.
    static std::optional<uint> peerUid(qintptr socketDescriptor);

    // Makes SIGTERM, SIGINT and SIGHUP end the event loop, so the app quits through its
    // destructors and the socket does not outlive it.
    static void quitOnTerminationSignals();

signals:
    void urlReceived(const QUrl& url);
    // Every message asks to come forward; the token is empty when none (or no valid one) came.
    void activationRequested(const QString& activationToken);
    // A connection from another user was closed unread.
    void peerRefused();

private:
    void readConnection();
    void serve(QLocalSocket* socket);
    void answer(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    uint m_ownerUid;
    QString m_activationToken;
};
