/*
 * Tests single-instance handling over a local socket. It covers where the socket goes depending on
 * XDG_RUNTIME_DIR, and how a later start forwards a link and an activation token to the listening
 * instance. It also covers how the listener parses raw messages, how both sides refuse another
 * user, how leftovers from a killed app are handled, and how SIGTERM ends the event loop. init
 * gives every test function and row a fresh TestEnvironment plus a private temporary directory
 * exported as XDG_RUNTIME_DIR, and cleanup undoes both. The helpers in the anonymous namespace
 * create a stale socket, search the crash log, collect the activation tokens received and read raw
 * file modes.
 */
#include "CrashReporter.h"
#include "SingleInstance.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The link forwarded in most tests; its exact value does not matter to the checks.
const QUrl habitLink(QStringLiteral("brevant://habit/1b4e28ba-2fa1-11d2-883f-0016d3cca427"));

// What a killed app leaves behind: a socket file nobody listens on.
bool leaveStaleSocket(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // sun_path must hold the path plus its terminating NUL, so a path of sun_path's size or longer
    // returns false instead of overflowing. The memcpy then copies size()+1 bytes to include the
    // NUL that QByteArray keeps.
    if (size_t(native.size()) >= sizeof address.sun_path)
        return false;
    ::memcpy(address.sun_path, native.constData(), size_t(native.size()) + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind alone creates the socket file; closing without listen leaves a file that refuses
    // connections. If socket fails, fd is -1, bind fails and the result is false.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool loggedLine(const QString& part)
{
    // Matches a substring of any line, because logged lines may carry more text around the phrase.
    for (const QString& line : CrashReporter::recentLines())
        if (line.contains(part))
            return true;
    return false;
}

QStringList receivedTokens(const QSignalSpy& activations)
{
    QStringList tokens;
    // The first argument of each activationRequested emission is its token, and an activation
    // without a token gives "".
    for (const QList<QVariant>& arguments : activations)
        tokens << arguments.constFirst().toString();
    return tokens;
}

mode_t modeOf(const QString& path)
{
    struct stat info = {};
    // lstat reports a symlink as itself rather than its target. The 07777 mask keeps the setuid,
    // setgid and sticky bits, so a 01777 directory can never pass as 0700.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> runtime;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        runtime = std::make_unique<QTemporaryDir>();
        // Forces 0700 so the default case is a private runtime directory whatever mode the
        // temporary directory got.
        QVERIFY(::chmod(QFile::encodeName(runtime->path()).constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    void cleanup()
    {
        // The variable is unset before the directory is deleted, so nothing is left pointing at a
        // removed path.
        qunsetenv("XDG_RUNTIME_DIR");
        runtime.reset();
        env.reset();
    }

    void socketLivesInAPrivateDirectory_data()
    {
        // The runtimeDir column selects a setup: "runtime" chmods the temporary directory to
        // runtimeMode, "" unsets the variable, "missing" points at a subdirectory that does not
        // exist, and "relative" uses a relative path. Only the 0700 case keeps the socket in the
        // runtime directory.
        QTest::addColumn<QString>("runtimeDir");
        QTest::addColumn<int>("runtimeMode");
        QTest::addColumn<bool>("inRuntimeDir");
        QTest::newRow("private runtime dir") << "runtime" << 0700 << true;
        QTest::newRow("runtime dir writable by the group") << "runtime" << 0770 << false;
        QTest::newRow("runtime dir writable by all, like /tmp") << "runtime" << 01777 << false;
        QTest::newRow("no runtime dir") << "" << 0 << false;
        QTest::newRow("runtime dir missing") << "missing" << 0 << false;
        QTest::newRow("relative runtime dir") << "relative" << 0 << false;
    }

    void socketLivesInAPrivateDirectory()
    {
        QFETCH(QString, runtimeDir);
        QFETCH(int, runtimeMode);
        QFETCH(bool, inRuntimeDir);
        if (runtimeDir.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else if (runtimeDir == QLatin1String("missing"))
            qputenv("XDG_RUNTIME_DIR",
                    QFile::encodeName(runtime->filePath(QStringLiteral("gone"))));
        else if (runtimeDir == QLatin1String("relative"))
            qputenv("XDG_RUNTIME_DIR", "run");
        else
            QVERIFY(::chmod(QFile::encodeName(runtime->path()).constData(), mode_t(runtimeMode)) ==
                    0);

        const QString path = SingleInstance::socketPath();
        const QString parent = QFileInfo(path).absolutePath();
        // Every other case falls back to the container path, and the parent must be 0700 either
        // way.
        QCOMPARE(parent, inRuntimeDir ? runtime->path() : env->containerPath());
        QCOMPARE(modeOf(parent), mode_t(0700));

        SingleInstance instance;
        // listen creates the socket file, after which isRunning sees a live instance.
        QVERIFY(instance.listen());
        QVERIFY(QFileInfo(path).exists());
        QVERIFY(SingleInstance::isRunning());
    }

    void forwardsToTheRunningInstance_data()
    {
        QTest::addColumn<bool>("runtimeDir");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("link, runtime dir") << true << habitLink;
        QTest::newRow("link, container") << false << habitLink;
        QTest::newRow("no habitLink: comes forward only") << true << QUrl();
    }

    void forwardsToTheRunningInstance()
    {
        QFETCH(bool, runtimeDir);
        QFETCH(QUrl, url);
        // Without the variable the socket lives in the container, so both locations are exercised.
        if (!runtimeDir)
            qunsetenv("XDG_RUNTIME_DIR");
        SingleInstance running;
        QVERIFY(!SingleInstance::isRunning());
        QVERIFY(running.listen());
        QVERIFY(SingleInstance::isRunning());
        QSignalSpy activations(&running, &SingleInstance::activationRequested);
        QSignalSpy links(&running, &SingleInstance::urlReceived);

        // A throwaway instance does the forwarding. With an empty URL only activationRequested
        // fires, so wait() waits on that signal, and urlReceived is expected only when a link was
        // sent.
        QVERIFY(SingleInstance().forwardToRunningInstance(url));
        QVERIFY(activations.wait());
        QCOMPARE(links.size(), url.isEmpty() ? 0 : 1);
        if (!url.isEmpty())
            QCOMPARE(links.constFirst().constFirst().toUrl(), url);
    }

    // The launcher's activation token goes with the link, so the running app may take the
    // focus; one that could carry anything but a token is not passed on.
    void forwardsTheActivationToken_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QString>("received");
        // 255 bytes is the longest token that is passed on; the 256-byte row below must arrive as
        // "".
        const QByteArray longest(255, 'x');
        QTest::newRow("link and token") << habitLink << QByteArray("7f3c2a_TIME123") << "7f3c2a_TIME123";
        QTest::newRow("token without a link") << QUrl() << QByteArray("abc") << "abc";
        QTest::newRow("no token") << habitLink << QByteArray() << "";
        QTest::newRow("longest token") << habitLink << longest << QString::fromLatin1(longest);
        QTest::newRow("too long") << habitLink << QByteArray(256, 'x') << "";
        // A newline would let the token start a second line read as another message, so the whole
        // token is dropped.
        QTest::newRow("line break, a second message") << habitLink << QByteArray("a\nbrevant://x")
                                                      << "";
        QTest::newRow("space") << habitLink << QByteArray("a b") << "";
        QTest::newRow("control character") << habitLink << QByteArray("a\x1b[2J") << "";
        QTest::newRow("not ASCII") << habitLink << QByteArray("t\xc3\xb6ken") << "";
    }

    void forwardsTheActivationToken()
    {
        QFETCH(QUrl, url);
        QFETCH(QByteArray, token);
        QFETCH(QString, received);
        SingleInstance running;
        QVERIFY(running.listen());
        QSignalSpy activations(&running, &SingleInstance::activationRequested);
        QSignalSpy links(&running, &SingleInstance::urlReceived);

        // As a start that a launcher gave the token.
        qputenv("XDG_ACTIVATION_TOKEN", token);
        SingleInstance second;
        // The token is read from the environment here, before the variable is unset, so later
        // tests do not inherit it.
        second.setActivationToken(SingleInstance::activationTokenFromEnvironment());
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QVERIFY(second.forwardToRunningInstance(url));
        QVERIFY(activations.wait());
        // A rejected token still gives exactly one activation, carrying "" instead of the token.
        QCOMPARE(activations.size(), 1);
        QCOMPARE(activations.constFirst().constFirst().toString(), received);
        QCOMPARE(links.size(), url.isEmpty() ? 0 : 1);
        if (!url.isEmpty())
            QCOMPARE(links.constFirst().constFirst().toUrl(), url);
    }

    // What other starts write: older ones only the link's line, others may add anything. The
    // link is followed whenever its line is whole; a token is taken only as its own line.
    void readsMessagesOfOtherStarts_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("activates");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QString>("token");
        // toEncoded gives the bytes as they travel on the socket.
        const QByteArray link = habitLink.toEncoded();
        // Rows follow the rule in the comment above. Only a message whose first line ends in a
        // newline activates, a 5000-byte line activates nothing, and a token counts only as a
        // newline-terminated "activation-token " line with a non-empty value.
        QTest::newRow("older start: link only") << link + "\n" << true << true << "";
        QTest::newRow("older start: nothing to open") << QByteArray("\n") << true << false << "";
        QTest::newRow("token") << link + "\nactivation-token t1\n" << true << true << "t1";
        QTest::newRow("token line cut short") << link + "\nactivation-token t1" << true << true << "";
        QTest::newRow("unknown second line") << link + "\nsomething else\n" << true << true << "";
        QTest::newRow("token without its name") << link + "\nt1\n" << true << true << "";
        QTest::newRow("empty token") << link + "\nactivation-token \n" << true << true << "";
        QTest::newRow("link cut short") << link << false << false << "";
        QTest::newRow("too long") << QByteArray(5000, 'a') + "\n" << false << false << "";
    }

    void readsMessagesOfOtherStarts()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, activates);
        QFETCH(bool, link);
        QFETCH(QString, token);
        SingleInstance running;
        QVERIFY(running.listen());
        QSignalSpy activations(&running, &SingleInstance::activationRequested);
        QSignalSpy links(&running, &SingleInstance::urlReceived);

        // A raw QLocalSocket writes the bytes exactly as given, bypassing SingleInstance's own
        // message format.
        QLocalSocket other;
        other.connectToServer(SingleInstance::socketPath());
        QVERIFY(other.waitForConnected(5000));
        other.write(message);
        QVERIFY(other.waitForBytesWritten(5000));
        other.disconnectFromServer();
        // A start after it, whose token marks it, is answered after that message was read.
        SingleInstance later;
        later.setActivationToken(QStringLiteral("later"));
        // An empty URL keeps this start from adding a link, so links still counts only the raw
        // message's.
        QVERIFY(later.forwardToRunningInstance(QUrl()));
        QStringList tokens;
        QTRY_VERIFY(receivedTokens(activations).contains(QStringLiteral("later")));
        if (activates)
            QTRY_COMPARE(activations.size(), 2);
        // Extra event rounds give any stray emission from the raw message time to appear before
        // counting, so the rows that expect no activation are really checked.
        for (int round = 0; round < 10; ++round)
            QCoreApplication::processEvents();
        tokens = receivedTokens(activations);
        // Removing the marker leaves only the raw message's token, or "" for an activation without
        // one.
        tokens.removeOne(QStringLiteral("later"));
        QCOMPARE(tokens, activates ? QStringList{token} : QStringList());
        QCOMPARE(links.size(), link ? 1 : 0);
    }

    void clientRefusesWhatIsNotItsUsersSocket_data()
    {
        QTest::addColumn<QString>("atPath");
        // "server" is a real listener whose client is told another owner, "file" is a plain file
        // at the socket path, and "" leaves nothing there. The refusal is logged only when
        // something is at the path.
        QTest::newRow("server of another user") << "server";
        QTest::newRow("a plain file") << "file";
        QTest::newRow("nothing") << "";
    }

    void clientRefusesWhatIsNotItsUsersSocket()
    {
        QFETCH(QString, atPath);
        const QString path = SingleInstance::socketPath();
        SingleInstance running;
        QSignalSpy activations(&running, &SingleInstance::activationRequested);
        SingleInstance client;
        if (atPath == QLatin1String("server")) {
            QVERIFY(running.listen());
            // Tests cannot switch users: the client is told the app belongs to someone else.
            client.setOwnerUid(::geteuid() + 1);
        } else if (atPath == QLatin1String("file")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        QVERIFY(!client.forwardToRunningInstance(habitLink));
        QCOMPARE(loggedLine(QStringLiteral("not a socket of this user")), !atPath.isEmpty());
        // Gives any connection that got through a chance to emit before activations are counted.
        QCoreApplication::processEvents();
        QCOMPARE(activations.size(), 0);
    }

    void serverDropsOtherUsers()
    {
        SingleInstance running;
        // The listener expects a different owner, so the connecting test process, running as
        // geteuid(), is refused.
        running.setOwnerUid(::geteuid() + 1);
        QVERIFY(running.listen());
        QSignalSpy refused(&running, &SingleInstance::peerRefused);
        QSignalSpy activations(&running, &SingleInstance::activationRequested);
        QSignalSpy links(&running, &SingleInstance::urlReceived);

        // The return value is not checked; the outcome is read from the listener's signals and the
        // log.
        SingleInstance().forwardToRunningInstance(habitLink);
        QVERIFY(refused.wait());
        QCoreApplication::processEvents();
        QCOMPARE(activations.size(), 0);
        QCOMPARE(links.size(), 0);
        QVERIFY(loggedLine(QStringLiteral("refused a connection from another user")));
    }

    void peerUidIsTheConnectedUser()
    {
        int pair[2];
        QVERIFY(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) == 0);
        // A socketpair end reports this process's effective uid; a pipe is not a socket and -1 is
        // no descriptor, so both yield nullopt.
        QCOMPARE(SingleInstance::peerUid(pair[0]), std::optional<uint>(::geteuid()));
        ::close(pair[0]);
        ::close(pair[1]);
        int pipeEnds[2];
        QVERIFY(::pipe(pipeEnds) == 0);
        QCOMPARE(SingleInstance::peerUid(pipeEnds[0]), std::nullopt);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        QCOMPARE(SingleInstance::peerUid(-1), std::nullopt);
    }

    void leftoversDoNotStopTheNextStart_data()
    {
        QTest::addColumn<bool>("socket");
        QTest::newRow("socket of a killed app") << true;
        QTest::newRow("plain file") << false;
    }

    void leftoversDoNotStopTheNextStart()
    {
        QFETCH(bool, socket);
        const QString path = SingleInstance::socketPath();
        if (socket) {
            QVERIFY(leaveStaleSocket(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Neither leftover answers, so nothing counts as running and forwarding fails.
        QVERIFY(!SingleInstance::isRunning());
        QVERIFY(!SingleInstance().forwardToRunningInstance(habitLink));

        SingleInstance running;
        // listen must succeed despite the leftover, which a forward then confirms is replaced by a
        // working socket.
        QVERIFY(running.listen());
        QSignalSpy links(&running, &SingleInstance::urlReceived);
        QVERIFY(SingleInstance().forwardToRunningInstance(habitLink));
        QVERIFY(links.wait());
    }

    void liveInstanceKeepsItsSocket()
    {
        SingleInstance first;
        QVERIFY(first.listen());
        // A second listen fails while the first is live and must leave the first socket usable, as
        // the forward below shows.
        QVERIFY(!SingleInstance().listen());
        QSignalSpy links(&first, &SingleInstance::urlReceived);
        QVERIFY(SingleInstance().forwardToRunningInstance(habitLink));
        QVERIFY(links.wait());
    }

    void terminationSignalQuitsAndRemovesTheSocket()
    {
        const QString path = SingleInstance::socketPath();
        auto running = std::make_unique<SingleInstance>();
        QVERIFY(running->listen());
        SingleInstance::quitOnTerminationSignals();
        // Only a safety net should the signal be lost; the loop normally ends at once.
        QTimer safetyNet;
        safetyNet.setSingleShot(true);
        // Exits with 1, so a lost signal fails the exec comparison after 30 s instead of hanging.
        connect(&safetyNet, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        safetyNet.start(30000);
        QVERIFY(::raise(SIGTERM) == 0);
        // SIGTERM was raised before the loop started, so the quit it causes takes effect once exec
        // runs. A result of 0 means the signal, not the safety timer, ended the loop.
        QCOMPARE(QCoreApplication::exec(), 0);
        safetyNet.stop();
        running.reset();
        // The socket file must be gone once the instance is destroyed, leaving nothing for the
        // next start to find.
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!SingleInstance::isRunning());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
