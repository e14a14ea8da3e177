#include "NotificationStateFile.h"

#include "AppGroup.h"
#include "DamagedFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QMetaEnum>
#include <QSaveFile>

#include <atomic>

namespace {
std::atomic<int> writes = 0;

using Status = UserNotificationCenter::AuthorizationStatus;

// A writer that died holding the lock leaves it behind; QLockFile sees that the process is
// gone. The age limit only covers a lock left by another machine sharing the home directory.
class StateLock {
public:
    StateLock() : m_lock(AppGroup::containerFile(QStringLiteral("notifications.lock")))
    {
        m_lock.setStaleLockTime(10000);
        m_locked = m_lock.tryLock(5000);
    }
    bool isLocked() const { return m_locked; }

private:
    QLockFile m_lock;
    bool m_locked = false;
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

NotificationState NotificationStateFile::read()
{
    // Writes replace the file whole, so even without the lock a read sees one version.
    StateLock lock;
    return load();
}

NotificationStateFile::Update NotificationStateFile::update(
    const std::function<bool(NotificationState&)>& change)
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
        state.pending << NotificationRequest::fromJson(request);
    }
    state.wakeUnit = typed(QStringLiteral("wakeUnit"), QJsonValue::String).toString();
    return state;
}

bool NotificationStateFile::save(const NotificationState& state)
{
    QJsonArray pending;
    for (const NotificationRequest& request : state.pending)
        pending.append(request.toJson());
    const QJsonObject json{{QStringLiteral("authorization"), statusName(state.authorization)},
                           {QStringLiteral("pending"), pending},
                           {QStringLiteral("wakeUnit"), state.wakeUnit}};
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
