#include "IcuSupport.h"

#include <unicode/timezone.h>

#include <ctime>

namespace IcuSupport {
namespace {
bool cachingEnabled = true;
unsigned changes = 0;
} // namespace

void systemTimeZoneChanged()
{
    // The C library's local time (Qt's local times) and ICU's default zone alike.
    tzset();
    icu::TimeZone::adoptDefault(icu::TimeZone::detectHostTimeZone());
    ++changes;
}

unsigned generation()
{
    return changes;
}

void setCachingEnabled(bool enabled)
{
    cachingEnabled = enabled;
}

bool isCachingEnabled()
{
    return cachingEnabled;
}

icu::Locale locale(const QLocale& qlocale)
{
    // C and POSIX (LANG=C.UTF-8 on minimal installs) name no language; ICU would fall back
    // to its root data ("$ 210"), so they read as American English, as the platform does.
    if (qlocale.language() == QLocale::C)
        return icu::Locale("en", "US");
    return icu::Locale(qlocale.name().toLatin1().constData());
}
} // namespace IcuSupport
