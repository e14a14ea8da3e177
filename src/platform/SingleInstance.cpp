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

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A link is short; anything longer is not ours and is dropped.
constexpr qint64 maxMessageBytes = 4096;
constexpr qsizetype maxActivationTokenBytes = 255;
// The optional second line of a message. Older apps read only the first line, the link, so a
// newer start can still hand its link to them.
constexpr QByteArrayView activationTokenPrefix = "activation-token ";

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

QString SingleInstance::activationTokenFromEnvironment()
{
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    return isValidActivationToken(token) ? QString::fromLatin1(token) : QString();
}

bool SingleInstance::isValidActivationToken(QByteArrayView token)
{
    if (token.isEmpty() || token.size() > maxActivationTokenBytes)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

bool SingleInstance::forwardToRunningInstance(const QUrl& url, int timeoutMs)
{
    QLocalSocket socket;
    if (!connectToOwner(socket, m_ownerUid, timeoutMs))
        return false;
    QByteArray message = url.toEncoded() + '\n';
    const QByteArray token = m_activationToken.toLatin1();
    if (isValidActivationToken(token) && m_activationToken == QLatin1String(token))
        message += activationTokenPrefix.toByteArray() + token + '\n';
    socket.write(message);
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
    // The link's line, then the token's from newer starts; what came is answered when both
    // lines are there or the other end has closed (an older start sends one line and closes).
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() > maxMessageBytes) {
            socket->abort();
            return;
        }
        if (socket->peek(maxMessageBytes).count('\n') >= 2)
            answer(socket);
    });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { answer(socket); });
}

void SingleInstance::answer(QLocalSocket* socket)
{
    if (socket->property("answered").toBool() || socket->bytesAvailable() > maxMessageBytes)
        return;
    socket->setProperty("answered", true);
    // Only whole lines count: a message cut short asks for nothing.
    const QList<QByteArray> lines = socket->readAll().split('\n');
    socket->disconnectFromServer();
    if (lines.size() < 2)
        return;
    const QByteArray link = lines.at(0).trimmed();
    QString token;
    if (lines.size() > 2 && lines.at(1).startsWith(activationTokenPrefix)) {
        const QByteArray value = lines.at(1).mid(activationTokenPrefix.size());
        if (isValidActivationToken(value))
            token = QString::fromLatin1(value);
    }
    const QUrl url = QUrl::fromEncoded(link, QUrl::StrictMode);
    emit activationRequested(token);
    if (!link.isEmpty() && url.isValid())
        emit urlReceived(url);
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
