#include "IcuSupport.h"

namespace IcuSupport {
namespace {
bool cachingEnabled = true;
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
    return icu::Locale(qlocale.name().toLatin1().constData());
}
} // namespace IcuSupport
