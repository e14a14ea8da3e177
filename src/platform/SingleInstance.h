#pragma once

#include <QObject>
#include <QUrl>

#include <optional>

class QLocalServer;
class QLocalSocket;

// Keeps one running app per user and container: a second start hands its link (or just a
// request to come forward) to the running app and quits. The socket lives in a directory only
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
    void activationRequested();
    // A connection from another user was closed unread.
    void peerRefused();

private:
    void readConnection();
    void serve(QLocalSocket* socket);

    QLocalServer* m_server = nullptr;
    uint m_ownerUid;
};
