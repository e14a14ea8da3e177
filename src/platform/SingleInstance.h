#pragma once

#include <QObject>
#include <QUrl>

class QLocalServer;

// Keeps one running app per user and container: a second start hands its link (or just a
// request to come forward) to the running app and quits.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another instance took the message; this process should then quit.
    bool forwardToRunningInstance(const QUrl& url, int timeoutMs = 1000);
    // True when an app for this container is running (nothing is sent to it).
    static bool isRunning(int timeoutMs = 500);
    // Starts answering later starts. False when the socket cannot be created.
    bool listen();

    static QString serverName();

signals:
    void urlReceived(const QUrl& url);
    void activationRequested();

private:
    void readConnection();

    QLocalServer* m_server = nullptr;
};
