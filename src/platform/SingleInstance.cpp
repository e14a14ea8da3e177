#include "SingleInstance.h"

#include "AppGroup.h"
#include "CrashReporter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A link is short; anything longer is not ours and is dropped.
constexpr qint64 maxMessageBytes = 4096;

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

enum class FileOwner { None, Us, Other };

// Who owns what sits at the socket's path; only a socket of the expected user counts as ours.
FileOwner ownerOf(const QString& path, uint uid, bool mustBeSocket)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return FileOwner::None;
    if (info.st_uid != uid || (mustBeSocket && !S_ISSOCK(info.st_mode)))
        return FileOwner::Other;
    return FileOwner::Us;
}

// Connects only to a server run by the given user; anything else never sees a byte.
bool connectToOwner(QLocalSocket& socket, uint uid, int timeoutMs)
{
    const QString path = SingleInstance::socketPath();
    if (path.isEmpty())
        return false;
    const FileOwner owner = ownerOf(path, uid, true);
    if (owner == FileOwner::Other)
        CrashReporter::log(QStringLiteral(
            "SingleInstance: ignored what is at the socket path: not a socket of this user"));
    if (owner != FileOwner::Us)
        return false;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (SingleInstance::peerUid(socket.socketDescriptor()) != uid) {
        CrashReporter::log(QStringLiteral("SingleInstance: refused a server run by another user"));
        socket.abort();
        return false;
    }
    return true;
}
} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent), m_ownerUid(::geteuid()) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath()
{
    const QString container = AppGroup::containerPath();
    if (container.isEmpty() || !AppGroup::isPrivateDirectory(container))
        return {};
    // The runtime directory is the desktop's place for sockets and is emptied at logout; one
    // name per container there, so separate data directories (tests) never meet.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && AppGroup::isPrivateDirectory(runtime)) {
        const QByteArray hash =
            QCryptographicHash::hash(container.toUtf8(), QCryptographicHash::Sha1);
        return QDir::cleanPath(runtime) + QStringLiteral("/brevant-") +
               QString::fromLatin1(hash.toHex().left(16));
    }
    return container + QStringLiteral("/instance.socket");
}

std::optional<uint> SingleInstance::peerUid(qintptr socketDescriptor)
{
    struct ucred credentials = {};
    socklen_t size = sizeof credentials;
    if (socketDescriptor < 0 ||
        ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return std::nullopt;
    return uint(credentials.uid);
}

bool SingleInstance::forwardToRunningInstance(const QUrl& url, int timeoutMs)
{
    QLocalSocket socket;
    if (!connectToOwner(socket, m_ownerUid, timeoutMs))
        return false;
    socket.write(url.toEncoded() + '\n');
    socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::isRunning(int timeoutMs)
{
    QLocalSocket socket;
    const bool running = connectToOwner(socket, ::geteuid(), timeoutMs);
    socket.abort();
    return running;
}

bool SingleInstance::listen()
{
    const QString path = socketPath();
    if (path.isEmpty() || m_server)
        return false;
    // A file left by a killed app stands in the way; one of another user, or a live app's
    // socket, is not ours to take.
    const FileOwner owner = ownerOf(path, m_ownerUid, false);
    if (owner == FileOwner::Other)
        return false;
    if (owner == FileOwner::Us) {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(200))
            return false;
        if (::unlink(QFile::encodeName(path).constData()) != 0)
            return false;
    }
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        // Later starts then open their own window; nothing else is lost.
        CrashReporter::log(QStringLiteral("SingleInstance: cannot listen: ") +
                           server->errorString());
        delete server;
        return false;
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readConnection);
    return true;
}

void SingleInstance::readConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (peerUid(socket->socketDescriptor()) != m_ownerUid) {
            CrashReporter::log(
                QStringLiteral("SingleInstance: refused a connection from another user"));
            socket->abort();
            socket->deleteLater();
            emit peerRefused();
            continue;
        }
        serve(socket);
    }
}

void SingleInstance::serve(QLocalSocket* socket)
{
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

void SingleInstance::quitOnTerminationSignals()
{
    if (signalPipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    // The handler only writes a byte; the event loop does the quitting, where it is safe.
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        // exit(), not quit(): a request to end is not something a window may refuse.
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}
