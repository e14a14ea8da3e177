#include "SingleInstance.h"

#include "AppGroup.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
// A link is short; anything longer is not ours and is dropped.
constexpr qint64 maxMessageBytes = 4096;
} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName()
{
    // One name per container, so separate data directories (tests) never meet.
    const QByteArray hash = QCryptographicHash::hash(AppGroup::containerPath().toUtf8(),
                                                     QCryptographicHash::Sha1);
    return QStringLiteral("brevant-") + QString::fromLatin1(hash.toHex().left(16));
}

bool SingleInstance::forwardToRunningInstance(const QUrl& url, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(url.toEncoded() + '\n');
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::isRunning(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    const bool running = socket.waitForConnected(timeoutMs);
    socket.abort();
    return running;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // Only the same user may talk to the running app.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName())) {
        // A socket left by a crashed instance: nobody answered forwardToRunningInstance.
        QLocalServer::removeServer(serverName());
        if (!m_server->listen(serverName()))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readConnection);
    return true;
}

void SingleInstance::readConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > maxMessageBytes)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(maxMessageBytes).trimmed();
            socket->disconnectFromServer();
            const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
            emit activationRequested();
            if (!line.isEmpty() && url.isValid())
                emit urlReceived(url);
        });
    }
}
