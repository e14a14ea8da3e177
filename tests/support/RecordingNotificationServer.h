#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A desktop notification service for tests: takes the freedesktop Notifications name on a
// private bus, records every call it receives and answers at once, after a delay or never.
class RecordingNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
  public:
    struct Call {
        QString appName;
        QString summary;
        QString body;
        QVariantMap hints;
        QDateTime receivedAt;
        uint replacesId = 0;
        QString appIcon;
        QStringList actions;
        // The id it answered with.
        uint id = 0;
    };

    explicit RecordingNotificationServer(const QString& busAddress);
    ~RecordingNotificationServer() override;

    // Takes the service's name; false when the bus refused.
    bool publish();
    // Gives the name up, as when the desktop's service is stopped.
    void withdraw();
    // Answers `msecs` late; -1: never answers.
    void setReplyDelay(int msecs) { m_replyDelay = msecs; }

    // Takes in every call the bus has routed here so far: after a sender has ended, nothing
    // it sent is still on its way.
    void settle();

    QList<Call> calls() const { return m_calls; }
    QStringList summaries() const;

    // As the desktop does when the user clicks notification `id`: the activation token first
    // (when given), then the action.
    void invokeAction(uint id, const QString& action, const QString& activationToken = {});
    // As the desktop does when notification `id` goes (2: dismissed by the user).
    void close(uint id, uint reason = 2);

  public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int expireTimeout, const QDBusMessage& message);
    void CloseNotification(uint id);
    QStringList GetCapabilities();
    QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion);

  signals:
    void notified(const QString& summary);

  private:
    void emitSignal(const QString& name, const QVariantList& arguments);

    QString m_connectionName;
    QDBusConnection m_bus;
    int m_replyDelay = 0;
    uint m_nextId = 1;
    QList<Call> m_calls;
};
