#pragma once

#include <QObject>

// Tells when the system's time zone changes while the app runs (a laptop that travels), as
// systemd's time and date service announces it on the system bus.
class TimeZoneWatcher : public QObject {
    Q_OBJECT
public:
    explicit TimeZoneWatcher(QObject* parent = nullptr);

signals:
    void timeZoneChanged();

private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
};
