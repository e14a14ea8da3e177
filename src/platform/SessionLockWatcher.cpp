/*
 * Emits sessionLocked from two sources: logind's Lock signal on the system bus, filtered by this
 * session's object path built once from XDG_SESSION_ID at construction, and any screensaver
 * reporting ActiveChanged(true) on the session bus. A failed connect on either bus just leaves
 * that source silent.
 */
#include "SessionLockWatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>

SessionLockWatcher::SessionLockWatcher(QObject* parent)
    : QObject(parent), m_sessionPath(sessionPath(qEnvironmentVariable("XDG_SESSION_ID")))
{
    // Any session's Lock is heard; logindLocked keeps this session's.
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"), QString(),
                                         QStringLiteral("org.freedesktop.login1.Session"),
                                         QStringLiteral("Lock"), this,
                                         SLOT(logindLocked(QDBusMessage)));
    // Any sender and object path is accepted on the session bus for both interface names, so a
    // desktop that exposes both may signal twice per lock.
    for (const QString& interface : {QStringLiteral("org.freedesktop.ScreenSaver"),
                                     QStringLiteral("org.gnome.ScreenSaver")})
        QDBusConnection::sessionBus().connect(QString(), QString(), interface,
                                              QStringLiteral("ActiveChanged"), this,
                                              SLOT(screenSaverActiveChanged(bool)));
}

QString SessionLockWatcher::sessionPath(const QString& sessionId)
{
    if (sessionId.isEmpty())
        return {};
    // sd-bus escaping: every byte but a letter, or a digit past the first, becomes _xx.
    QString escaped;
    const QByteArray bytes = sessionId.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        // Example: id "c2" stays "c2", since '2' is not first; id "2" becomes "_32", since a
        // leading digit is escaped as its two-digit hex byte 0x32.
        if (letter || (digit && i > 0))
            escaped += QLatin1Char(c);
        else
            escaped += QStringLiteral("_%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("/org/freedesktop/login1/session/") + escaped;
}

void SessionLockWatcher::logindLocked(const QDBusMessage& message)
{
    // Without a known session every lock counts: covering once too often is harmless.
    if (m_sessionPath.isEmpty() || message.path() == m_sessionPath)
        emit sessionLocked();
}

void SessionLockWatcher::screenSaverActiveChanged(bool active)
{
    // ActiveChanged(false), the screensaver ending, says nothing about a lock and is ignored.
    if (active)
        emit sessionLocked();
}
