#include "NotificationStateFile.h"

#include "AppGroup.h"
#include "DamagedFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QSaveFile>
#include <QThread>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
std::atomic<int> writes = 0;

using Status = UserNotificationCenter::AuthorizationStatus;

// An advisory lock on notifications.lock. The kernel lets go of it when its holder ends,
// however it ends, so a killed delivery run never leaves it behind and nobody has to guess
// from its age that it was left: it is never taken from a live holder.
class StateLock {
public:
    StateLock()
    {
        const QByteArray path = QFile::encodeName(NotificationStateFile::lockPath());
        m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        // Held only while the file is read and written, so a short wait always suffices.
        const QDeadlineTimer deadline(5000);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            QThread::msleep(5);
        }
    }
    ~StateLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

QString statusName(Status status)
{
    return QString::fromLatin1(QMetaEnum::fromType<Status>().valueToKey(int(status)));
}
} // namespace

QString NotificationStateFile::path()
{
    return AppGroup::containerFile(QStringLiteral("notifications.json"));
}

QString NotificationStateFile::lockPath()
{
    return AppGroup::containerFile(QStringLiteral("notifications.lock"));
}

NotificationState NotificationStateFile::read()
{
    // Writes replace the file whole, so a read without the lock still sees one version.
    return load();
}

NotificationStateFile::Update
NotificationStateFile::update(const std::function<bool(NotificationState&)>& change)
{
    StateLock lock;
    Update result;
    result.state = load();
    NotificationState changed = result.state;
    if (!change(changed))
        return result;
    if (!lock.isLocked() || !save(changed)) {
        result.saved = false;
        return result;
    }
    ++writes;
    changed.damaged = false;
    result.state = changed;
    result.written = true;
    return result;
}

int NotificationStateFile::writeCount()
{
    return writes;
}

NotificationState NotificationStateFile::load()
{
    NotificationState state;
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return state;
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
    // What cannot be read is left out, and the file is copied aside before it is rewritten.
    state.damaged =
        file.size() > 0 && (parsed.error != QJsonParseError::NoError || !document.isObject());
    const QJsonObject json = document.object();
    const auto typed = [&](const QString& key, QJsonValue::Type type) {
        const QJsonValue value = json.value(key);
        if (value.isUndefined())
            return QJsonValue();
        if (value.type() != type)
            state.damaged = true;
        return value.type() == type ? value : QJsonValue();
    };
    const auto statuses = QMetaEnum::fromType<Status>();
    const QJsonValue authorization = typed(QStringLiteral("authorization"), QJsonValue::String);
    bool known = false;
    const int status = statuses.keyToValue(authorization.toString().toLatin1().constData(), &known);
    if (known)
        state.authorization = Status(status);
    else if (!authorization.isNull())
        state.damaged = true;
    for (const QJsonValue& value : typed(QStringLiteral("pending"), QJsonValue::Array).toArray()) {
        const QJsonObject request = value.toObject();
        if (!value.isObject() || !request.value(QStringLiteral("identifier")).isString() ||
            !request.value(QStringLiteral("fireDate")).isDouble()) {
            state.damaged = true;
            continue;
        }
        NotificationRequest read = NotificationRequest::fromJson(request);
        if (!read.fireDate.isValid()) {
            state.damaged = true;
            continue;
        }
        state.pending << read;
    }
    state.wakeUnit = typed(QStringLiteral("wakeUnit"), QJsonValue::String).toString();
    const QJsonValue wakeAt = typed(QStringLiteral("wakeAt"), QJsonValue::Double);
    if (wakeAt.isDouble()) {
        // Only read back what a date can hold, as for the requests' dates.
        const NotificationRequest probe =
            NotificationRequest::fromJson({{QStringLiteral("fireDate"), wakeAt}});
        if (probe.fireDate.isValid())
            state.wakeAt = probe.fireDate;
    }
    return state;
}

bool NotificationStateFile::save(const NotificationState& state)
{
    QJsonArray pending;
    for (const NotificationRequest& request : state.pending)
        pending.append(request.toJson());
    QJsonObject json{{QStringLiteral("authorization"), statusName(state.authorization)},
                     {QStringLiteral("pending"), pending},
                     {QStringLiteral("wakeUnit"), state.wakeUnit}};
    if (state.wakeAt)
        json.insert(QStringLiteral("wakeAt"), double(state.wakeAt->toMSecsSinceEpoch()));
    if (state.damaged &&
        DamagedFile::keepCopy(path(), QStringLiteral("unreadable entries")).isEmpty())
        return false;
    AppGroup::ensurePrivateFile(path());
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(json).toJson(QJsonDocument::Compact));
    return file.commit();
}
