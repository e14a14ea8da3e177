/*
 * Copies the portal's colour scheme into the shared named colours, once on start and again on each
 * scheme change the portal signals.
 */
#include "SystemAppearance.h"

#include "NamedColors.h"

SystemAppearance::SystemAppearance(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_portal(bus)
{
    connect(&m_portal, &ColorSchemePortal::schemeChanged, this, &SystemAppearance::apply);
}

void SystemAppearance::start()
{
    apply();
    m_portal.start();
}

void SystemAppearance::apply()
{
    NamedColors::shared().setDark(NamedColors::systemPrefersDark(m_portal.scheme()));
}
