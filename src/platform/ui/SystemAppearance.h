#pragma once

#include "ColorSchemePortal.h"

#include <QObject>

// Keeps the app's light or dark look on the desktop's choice while the app runs: the first
// guess comes from the palette at once, the portal's answer restyles once it arrives, and
// every later change of the desktop's choice restyles again. BREVANT_APPEARANCE overrides all.
class SystemAppearance : public QObject {
    Q_OBJECT
  public:
    explicit SystemAppearance(const QDBusConnection& bus = QDBusConnection::sessionBus(),
                              QObject* parent = nullptr);

    // Sets the first guess and asks the portal, without waiting for it.
    void start();
    const ColorSchemePortal& portal() const { return m_portal; }

  private:
    void apply();

    ColorSchemePortal m_portal;
};
