#include "IcuSupport.h"

namespace IcuSupport {
icu::Locale locale(const QLocale& qlocale)
{
    return icu::Locale(qlocale.name().toLatin1().constData());
}
} // namespace IcuSupport
