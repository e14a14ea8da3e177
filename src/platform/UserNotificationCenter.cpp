#include "UserNotificationCenter.h"

#include "AppGroup.h"
#include "Clock.h"
#include "DamagedFile.h"
#include "DesktopNotifier.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QMetaEnum>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <memory>

namespace {
std::unique_ptr<UserNotificationCenter> instance;

// Guards the state file against the app and a delivery run writing at once.
class StateLock {
public:
    StateLock() : m_lock(AppGroup::containerFile(QStringLiteral("notifications.lock")))
    {
        m_lock.setStaleLockTime(10000);
        m_lock.lock();
    }

private:
    QLockFile m_lock;
};

QString statusName(UserNotificationCenter::AuthorizationStatus status)
{
    return QString::fromLatin1(
        QMetaEnum::fromType<UserNotificationCenter::AuthorizationStatus>().valueToKey(int(status)));
}
} // namespace

struct UserNotificationCenter::State {
    AuthorizationStatus authorization = AuthorizationStatus::notDetermined;
    QList<NotificationRequest> pending;
    QString wakeUnit;
    // The file held something that could not be read; it is kept before a rewrite.
    bool damaged = false;
};

UserNotificationCenter& UserNotificationCenter::current()
{
    if (!instance)
        instance.reset(new UserNotificationCenter);
    return *instance;
}

void UserNotificationCenter::resetForTesting()
{
    instance.reset();
}

UserNotificationCenter::UserNotificationCenter()
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        deliverDueNotifications(true, m_active);
        armInProcessTimer();
    });
}

QString UserNotificationCenter::stateFilePath()
{
    return AppGroup::containerFile(QStringLiteral("notifications.json"));
}

UserNotificationCenter::State UserNotificationCenter::load() const
{
    State state;
    QFile file(stateFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return state;
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parsed);
    // What cannot be read is left out, and the file is copied aside before it is rewritten.
    state.damaged = file.size() > 0 && (parsed.error != QJsonParseError::NoError || !document.isObject());
    const QJsonObject json = document.object();
    const auto typed = [&](const QString& key, QJsonValue::Type type) {
        const QJsonValue value = json.value(key);
        if (value.isUndefined())
            return QJsonValue();
        if (value.type() != type)
            state.damaged = true;
        return value.type() == type ? value : QJsonValue();
    };
    const auto statuses = QMetaEnum::fromType<AuthorizationStatus>();
    const QJsonValue authorization = typed(QStringLiteral("authorization"), QJsonValue::String);
    bool known = false;
    const int status = statuses.keyToValue(authorization.toString().toLatin1().constData(), &known);
    if (known)
        state.authorization = AuthorizationStatus(status);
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

bool UserNotificationCenter::save(const State& state) const
{
    QJsonArray pending;
    for (const NotificationRequest& request : state.pending)
        pending.append(request.toJson());
    const QJsonObject json{{QStringLiteral("authorization"), statusName(state.authorization)},
                           {QStringLiteral("pending"), pending},
                           {QStringLiteral("wakeUnit"), state.wakeUnit}};
    if (state.damaged && DamagedFile::keepCopy(stateFilePath(), QStringLiteral("unreadable entries"))
                             .isEmpty())
        return false;
    AppGroup::ensurePrivateFile(stateFilePath());
    QSaveFile file(stateFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(json).toJson(QJsonDocument::Compact));
    return file.commit();
}

void UserNotificationCenter::getNotificationSettings(
    const std::function<void(AuthorizationStatus)>& answer)
{
    const AuthorizationStatus status = authorizationStatus();
    QMetaObject::invokeMethod(this, [answer, status] { answer(status); }, Qt::QueuedConnection);
}

void UserNotificationCenter::requestAuthorization(
    const std::function<void(bool, std::optional<Error>)>& answer)
{
    // The desktop asks nothing more; only a user who said no stays at no.
    if (authorizationStatus() != AuthorizationStatus::denied)
        setAuthorizationStatus(AuthorizationStatus::authorized);
    const bool granted = authorizationStatus() == AuthorizationStatus::authorized;
    QMetaObject::invokeMethod(this, [answer, granted] { answer(granted, std::nullopt); },
                              Qt::QueuedConnection);
}

UserNotificationCenter::AuthorizationStatus UserNotificationCenter::authorizationStatus() const
{
    StateLock lock;
    return load().authorization;
}

void UserNotificationCenter::setAuthorizationStatus(AuthorizationStatus status)
{
    StateLock lock;
    State state = load();
    state.authorization = status;
    save(state);
}

void UserNotificationCenter::add(const NotificationRequest& request,
                                 const std::function<void(std::optional<Error>)>& completion)
{
    bool saved = false;
    {
        StateLock lock;
        State state = load();
        state.pending.removeIf([&](const NotificationRequest& r) {
            return r.identifier == request.identifier;
        });
        state.pending << request;
        saved = save(state);
    }
    changed();
    if (!completion)
        return;
    std::optional<Error> error;
    if (!saved) {
        error = Error{QStringLiteral("UserNotifications"), 1,
                      QStringLiteral("The notification could not be stored"),
                      {{QStringLiteral("identifier"), request.identifier}}};
    }
    QMetaObject::invokeMethod(this, [completion, error] { completion(error); },
                              Qt::QueuedConnection);
}

void UserNotificationCenter::removePendingNotificationRequests(const QStringList& identifiers)
{
    {
        StateLock lock;
        State state = load();
        const qsizetype removed = state.pending.removeIf([&](const NotificationRequest& r) {
            return identifiers.contains(r.identifier);
        });
        if (removed == 0)
            return;
        save(state);
    }
    changed();
}

QList<NotificationRequest> UserNotificationCenter::pendingNotificationRequests() const
{
    StateLock lock;
    return load().pending;
}

int UserNotificationCenter::deliverDueNotifications(bool appRunning, bool foreground)
{
    QList<std::pair<NotificationRequest, bool>> shown;
    {
        StateLock lock;
        State state = load();
        const QDateTime now = Clock::now();
        QList<NotificationRequest> kept;
        for (const NotificationRequest& request : std::as_const(state.pending)) {
            if (request.fireDate > now) {
                kept << request;
                continue;
            }
            bool inApp = true;
            if (!(appRunning && foreground)) {
                if (DesktopNotifier::show(request)) {
                    inApp = false;
                } else if (!appRunning) {
                    // No desktop to show it on: the app shows it when it next starts.
                    kept << request;
                    continue;
                }
            }
            shown.append({request, inApp});
        }
        if (shown.isEmpty())
            return 0;
        state.pending = kept;
        save(state);
    }
    for (const auto& [request, inApp] : std::as_const(shown)) {
        if (inApp)
            emit willPresentNotification(request);
        emit delivered(request, inApp);
    }
    changed();
    return int(shown.size());
}

void UserNotificationCenter::start()
{
    m_started = true;
    deliverDueNotifications(true, m_active);
    armInProcessTimer();
}

void UserNotificationCenter::setApplicationActive(bool active)
{
    m_active = active;
}

void UserNotificationCenter::changed()
{
    if (m_started)
        armInProcessTimer();
    if (m_systemWake && !m_wakePending) {
        // One re-arm per burst of changes (a launch schedules every habit at once).
        m_wakePending = true;
        QMetaObject::invokeMethod(this, &UserNotificationCenter::rearmSystemWake,
                                  Qt::QueuedConnection);
    }
}

void UserNotificationCenter::armInProcessTimer()
{
    const QList<NotificationRequest> pending = pendingNotificationRequests();
    if (pending.isEmpty()) {
        m_timer.stop();
        return;
    }
    const auto earliest = std::min_element(pending.cbegin(), pending.cend(), [](auto& a, auto& b) {
        return a.fireDate < b.fireDate;
    });
    // Timers run at most a day ahead; the next one looks again.
    const qint64 wait = std::clamp<qint64>(Clock::now().msecsTo(earliest->fireDate), 0, 86400000);
    m_timer.start(int(wait));
}

void UserNotificationCenter::rearmSystemWake()
{
    m_wakePending = false;
    const QString systemdRun = QStandardPaths::findExecutable(QStringLiteral("systemd-run"));
    if (systemdRun.isEmpty())
        return;
    StateLock lock;
    State state = load();
    if (!state.wakeUnit.isEmpty())
        QProcess::execute(QStringLiteral("systemctl"),
                          {QStringLiteral("--user"), QStringLiteral("stop"),
                           state.wakeUnit + QStringLiteral(".timer")});
    state.wakeUnit.clear();
    if (!state.pending.isEmpty()) {
        QDateTime earliest = state.pending.constFirst().fireDate;
        for (const NotificationRequest& request : std::as_const(state.pending))
            earliest = std::min(earliest, request.fireDate);
        const qint64 seconds = std::max<qint64>(1, Clock::now().secsTo(earliest) + 1);
        const QString unit = QStringLiteral("brevant-notify-%1").arg(Clock::now().toMSecsSinceEpoch());
        QStringList arguments{QStringLiteral("--user"), QStringLiteral("--collect"),
                              QStringLiteral("--quiet"), QStringLiteral("--unit=") + unit,
                              QStringLiteral("--on-active=%1s").arg(seconds),
                              QStringLiteral("--timer-property=AccuracySec=1s")};
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            if (qEnvironmentVariableIsSet(name))
                arguments << QStringLiteral("--setenv=%1=%2")
                                 .arg(QLatin1String(name), qEnvironmentVariable(name));
        arguments << QCoreApplication::applicationFilePath()
                  << QStringLiteral("--deliver-notifications");
        if (QProcess::execute(systemdRun, arguments) == 0)
            state.wakeUnit = unit;
    }
    save(state);
}
