#pragma once

#include <QObject>

class QDBusMessage;

// Tells when the desktop session gets locked: logind's Lock signal for this session, or a
// screensaver turning on. Without the buses it simply never fires.
class SessionLockWatcher : public QObject {
    Q_OBJECT
public:
    explicit SessionLockWatcher(QObject* parent = nullptr);

    // logind's object path for a session id ("2" → /org/freedesktop/login1/session/_32).
    static QString sessionPath(const QString& sessionId);

signals:
    void sessionLocked();

private slots:
    void logindLocked(const QDBusMessage& message);
    void screenSaverActiveChanged(bool active);

private:
    QString m_sessionPath;
};
