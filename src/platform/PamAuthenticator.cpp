#include "PamAuthenticator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

#include <security/pam_appl.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <pwd.h>
#include <shadow.h>
#include <thread>
#include <unistd.h>

namespace {
// However fast PAM's modules answer, a refused password costs at least this long.
constexpr unsigned failDelayMicroseconds = 2'000'000;
constexpr int passwdStatusTimeoutMs = 2000;
// One PAM transaction at a time in the process: modules need not be thread-safe, and a
// cancelled check may still be finishing (sitting out its failure delay) when the next starts.
std::mutex transaction;
} // namespace

// What the worker and the window's thread share during one check.
struct PamExchange {
    std::mutex mutex;
    std::condition_variable wake;
    QByteArray service, user;
    QByteArray password; // until the first password prompt takes it
    bool passwordTaken = false;
    QByteArray answer;
    bool answered = false;
    bool cancelled = false;
    // Read and written on the window's thread only; null once the result is no longer wanted.
    QPointer<PamAuthenticator> owner;
};

namespace {
using Exchange = std::shared_ptr<PamExchange>;

template <class Call> void toOwner(const Exchange& exchange, Call call)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [exchange, call] {
        if (PamAuthenticator* owner = exchange->owner.data())
            call(owner);
    }, Qt::QueuedConnection);
}

// Puts a prompt to the user and waits for the answer; false when the check was cancelled.
bool ask(const Exchange& exchange, const QString& prompt, bool echo, QByteArray& response)
{
    {
        std::lock_guard lock(exchange->mutex);
        if (exchange->cancelled)
            return false;
        exchange->answered = false;
    }
    toOwner(exchange, [prompt, echo](PamAuthenticator* owner) {
        emit owner->promptRequested(prompt, echo);
    });
    std::unique_lock lock(exchange->mutex);
    exchange->wake.wait(lock, [&] { return exchange->answered || exchange->cancelled; });
    if (exchange->cancelled)
        return false;
    response = std::move(exchange->answer);
    exchange->answer = QByteArray();
    exchange->answered = false;
    return true;
}

// The first hidden prompt is the password the user already typed; every other prompt is
// asked, so a second factor or a new-password question never gets the password.
bool respond(const Exchange& exchange, const pam_message& message, QByteArray& response)
{
    if (message.msg_style == PAM_PROMPT_ECHO_OFF) {
        std::lock_guard lock(exchange->mutex);
        if (!exchange->passwordTaken) {
            exchange->passwordTaken = true;
            response = std::move(exchange->password);
            exchange->password = QByteArray();
            return true;
        }
    }
    const QString prompt = QString::fromLocal8Bit(message.msg ? message.msg : "");
    return ask(exchange, prompt, message.msg_style == PAM_PROMPT_ECHO_ON, response);
}

char* mallocCopy(const QByteArray& secret)
{
    auto* copy = static_cast<char*>(std::malloc(size_t(secret.size()) + 1));
    if (copy) {
        std::memcpy(copy, secret.constData(), size_t(secret.size()));
        copy[secret.size()] = '\0';
    }
    return copy;
}

void freeResponses(pam_response* responses, int count)
{
    for (int i = 0; i < count; ++i) {
        if (char* text = responses[i].resp) {
            explicit_bzero(text, std::strlen(text));
            std::free(text);
        }
    }
    std::free(responses);
}

int converse(int count, const pam_message** messages, pam_response** responses, void* data)
{
    const Exchange& exchange = *static_cast<const Exchange*>(data);
    if (count <= 0 || count > PAM_MAX_NUM_MSG || !messages || !responses)
        return PAM_CONV_ERR;
    auto* replies = static_cast<pam_response*>(std::calloc(size_t(count), sizeof(pam_response)));
    if (!replies)
        return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        const pam_message& message = *messages[i];
        switch (message.msg_style) {
        case PAM_PROMPT_ECHO_OFF:
        case PAM_PROMPT_ECHO_ON: {
            QByteArray secret;
            const bool answered = respond(exchange, message, secret);
            replies[i].resp = answered ? mallocCopy(secret) : nullptr;
            PamAuthenticator::wipe(secret);
            if (!replies[i].resp) {
                freeResponses(replies, count);
                return answered ? PAM_BUF_ERR : PAM_CONV_ERR;
            }
            break;
        }
        case PAM_ERROR_MSG:
        case PAM_TEXT_INFO: {
            const QString text = QString::fromLocal8Bit(message.msg ? message.msg : "");
            const bool isError = message.msg_style == PAM_ERROR_MSG;
            toOwner(exchange, [text, isError](PamAuthenticator* owner) {
                emit owner->message(text, isError);
            });
            break;
        }
        default:
            freeResponses(replies, count);
            return PAM_CONV_ERR;
        }
    }
    *responses = replies;
    return PAM_SUCCESS;
}

int refuseConversation(int, const pam_message**, pam_response**, void*) { return PAM_CONV_ERR; }

PamAuthenticator::Outcome outcomeOf(int result)
{
    switch (result) {
    case PAM_SUCCESS:
        return PamAuthenticator::Outcome::success;
    case PAM_AUTH_ERR:
    case PAM_CRED_INSUFFICIENT:
    case PAM_USER_UNKNOWN:
    case PAM_CONV_ERR:
        return PamAuthenticator::Outcome::failed;
    case PAM_MAXTRIES:
    case PAM_PERM_DENIED:
    case PAM_ACCT_EXPIRED:
        return PamAuthenticator::Outcome::locked;
    default:
        return PamAuthenticator::Outcome::unavailable;
    }
}

// Whether a stored hash is a password at all: empty means none, "!" and "*" a locked one.
bool isUsableHash(const char* hash) { return hash && *hash && *hash != '!' && *hash != '*'; }

// False only when the account is known to have no usable password; true when it cannot be
// told, so that PAM, which can, decides.
bool hasUsablePassword(const QByteArray& user)
{
    const passwd* account = getpwnam(user.constData());
    if (account && account->pw_passwd && std::strcmp(account->pw_passwd, "x") != 0)
        return isUsableHash(account->pw_passwd);
    spwd entry {};
    spwd* found = nullptr;
    char buffer[4096];
    getspnam_r(user.constData(), &entry, buffer, sizeof buffer, &found);
    if (found) {
        const bool usable = isUsableHash(found->sp_pwdp);
        explicit_bzero(buffer, sizeof buffer);
        return usable;
    }
    // Root has read the file, so an account without an entry is for PAM to judge; others
    // may not read the file at all.
    if (geteuid() == 0 || !account)
        return true;
    // passwd shows an account's own status to its owner.
    QProcess status;
    status.start(QStringLiteral("/usr/bin/passwd"), {QStringLiteral("-S"), QString::fromLocal8Bit(user)});
    if (!status.waitForFinished(passwdStatusTimeoutMs)) {
        status.kill();
        status.waitForFinished();
        return true;
    }
    if (status.exitStatus() != QProcess::NormalExit || status.exitCode() != 0)
        return true;
    const QList<QByteArray> fields = status.readAllStandardOutput().simplified().split(' ');
    return fields.size() < 2 || (fields[1] != "NP" && fields[1] != "L");
}
} // namespace

PamAuthenticator::PamAuthenticator(QString service, QObject* parent)
    : QObject(parent), m_service(std::move(service)),
      m_serviceDirectories({QStringLiteral("/etc/pam.d"), QStringLiteral("/usr/lib/pam.d")})
{
    // Under the test wrapper PAM reads its service files from there.
    if (qEnvironmentVariable("PAM_WRAPPER") == QLatin1String("1")
        && qEnvironmentVariableIsSet("PAM_WRAPPER_SERVICE_DIR"))
        m_serviceDirectories = {qEnvironmentVariable("PAM_WRAPPER_SERVICE_DIR")};
}

PamAuthenticator::~PamAuthenticator() { cancel(); }

QString PamAuthenticator::currentUser()
{
    if (const passwd* account = getpwuid(getuid()))
        return QString::fromLocal8Bit(account->pw_name);
    return {};
}

bool PamAuthenticator::hasServiceFile() const
{
    for (const QString& directory : m_serviceDirectories) {
        if (QFileInfo::exists(directory + QLatin1Char('/') + m_service)
            || QFileInfo::exists(directory + QLatin1String("/other")))
            return true;
    }
    return false;
}

bool PamAuthenticator::canAuthenticate(const QString& user) const
{
    if (user.isEmpty() || !hasServiceFile())
        return false;
    const QByteArray service = m_service.toLocal8Bit();
    const QByteArray name = user.toLocal8Bit();
    const pam_conv conversation {&refuseConversation, nullptr};
    pam_handle_t* handle = nullptr;
    if (pam_start(service.constData(), name.constData(), &conversation, &handle) != PAM_SUCCESS)
        return false;
    pam_end(handle, PAM_SUCCESS);
    return hasUsablePassword(name);
}

void PamAuthenticator::start(const QString& user, QByteArray& password)
{
    cancel();
    auto exchange = std::make_shared<PamExchange>();
    exchange->service = m_service.toLocal8Bit();
    exchange->user = user.toLocal8Bit();
    exchange->password = std::move(password);
    password = QByteArray();
    exchange->owner = this;
    m_exchange = exchange;

    std::thread([exchange] {
        std::unique_lock serial(transaction);
        const pam_conv conversation {&converse, const_cast<Exchange*>(&exchange)};
        pam_handle_t* handle = nullptr;
        int result = pam_start(exchange->service.constData(), exchange->user.constData(),
                               &conversation, &handle);
        if (result == PAM_SUCCESS) {
            pam_fail_delay(handle, failDelayMicroseconds);
            result = pam_authenticate(handle, PAM_DISALLOW_NULL_AUTHTOK);
            // An expired password still proves the owner; changing it is not the lock's job.
            if (result == PAM_SUCCESS) {
                result = pam_acct_mgmt(handle, PAM_DISALLOW_NULL_AUTHTOK);
                if (result == PAM_NEW_AUTHTOK_REQD)
                    result = PAM_SUCCESS;
            }
            pam_end(handle, result);
        } else {
            result = PAM_SYSTEM_ERR;
        }
        serial.unlock();
        bool cancelled = false;
        {
            std::lock_guard lock(exchange->mutex);
            wipe(exchange->password);
            wipe(exchange->answer);
            cancelled = exchange->cancelled;
        }
        const Outcome outcome = cancelled ? Outcome::cancelled : outcomeOf(result);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [exchange, outcome] {
            if (PamAuthenticator* owner = exchange->owner.data())
                owner->deliver(outcome);
        }, Qt::QueuedConnection);
    }).detach();
}

void PamAuthenticator::answer(QByteArray& response)
{
    if (!m_exchange) {
        wipe(response);
        return;
    }
    {
        std::lock_guard lock(m_exchange->mutex);
        wipe(m_exchange->answer);
        m_exchange->answer = std::move(response);
        m_exchange->answered = true;
    }
    response = QByteArray();
    m_exchange->wake.notify_all();
}

void PamAuthenticator::cancel()
{
    if (!m_exchange)
        return;
    {
        std::lock_guard lock(m_exchange->mutex);
        m_exchange->cancelled = true;
    }
    m_exchange->wake.notify_all();
    m_exchange->owner = nullptr;
    m_exchange.reset();
}

void PamAuthenticator::deliver(Outcome outcome)
{
    if (m_exchange) {
        m_exchange->owner = nullptr;
        m_exchange.reset();
    }
    emit finished(outcome);
}

void PamAuthenticator::wipe(QByteArray& secret)
{
    if (!secret.isEmpty() && secret.isDetached())
        explicit_bzero(secret.data(), size_t(secret.size()));
    secret.clear();
}
