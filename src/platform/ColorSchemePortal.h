#pragma once

#include <QDBusConnection>
#include <QObject>

#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

// The desktop's light or dark choice as the Settings portal tells it, and every change of it.
// Asked without waiting: the answer comes later, or never where there is no portal.
class ColorSchemePortal : public QObject {
    Q_OBJECT
  public:
    // The portal's values for org.freedesktop.appearance color-scheme.
    enum class Scheme { noPreference = 0, dark = 1, light = 2 };

    explicit ColorSchemePortal(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                               QObject* parent = nullptr);

    // Subscribes to changes and asks once; the answer arrives as schemeChanged.
    void start();
    // What the portal said last; none until it answered (or when it cannot).
    std::optional<Scheme> scheme() const { return m_scheme; }
    // Whether the first question has its answer, or there will be none.
    bool isSettled() const { return m_settled; }

    // A portal value, however deeply wrapped in variants, as a scheme (unknown numbers are
    // no preference).
    static std::optional<Scheme> schemeFrom(const QVariant& value);

  signals:
    void schemeChanged(ColorSchemePortal::Scheme scheme);
    // The first question was answered, or turned out to have no answer.
    void settled();

  private slots:
    void settingChanged(const QDBusMessage& message);

  private:
    void read(const QString& method);
    void answered(QDBusPendingCallWatcher* call, const QString& method);
    void setScheme(Scheme scheme);
    void settle();

    QDBusConnection m_bus;
    std::optional<Scheme> m_scheme;
    // A change heard before the first answer wins over that answer.
    bool m_changed = false;
    bool m_settled = false;
};
