#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>

// A stand-in for the desktop's Settings portal on a private bus: it owns the portal's name,
// answers the appearance's colour scheme by ReadOne, or only by the older Read (whose value
// comes wrapped twice), and announces changes as the portal does.
class FakeSettingsPortal : public QDBusVirtualObject {
    Q_OBJECT
  public:
    enum class Methods { readOne, readOnly };

    FakeSettingsPortal(const QString& busAddress, Methods methods, uint scheme);
    ~FakeSettingsPortal() override;

    // Takes the portal's name and path; false when the bus refused.
    bool publish();
    // The desktop switches: the new scheme is announced with SettingChanged.
    void change(uint scheme);
    // How many questions it was asked.
    int reads() const { return m_reads; }

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

  private:
    QString m_connectionName;
    QDBusConnection m_bus;
    Methods m_methods;
    uint m_scheme;
    int m_reads = 0;
};
