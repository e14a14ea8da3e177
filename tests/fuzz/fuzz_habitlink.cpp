#include "FuzzEnvironment.h"
#include "HabitLink.h"

#include <cstdlib>

// Habit links arrive from anywhere: only "brevant://habit/<uuid>" yields an id, and the id
// read is the one the link's canonical form carries.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzEnvironment::text(data, size);
    for (QUrl::ParsingMode mode : {QUrl::TolerantMode, QUrl::StrictMode}) {
        const QUrl url(text, mode);
        const QUuid id = HabitLink::habitId(url);
        if (id.isNull())
            continue;
        if (url.scheme().compare(QLatin1String("brevant"), Qt::CaseInsensitive) != 0 ||
            url.hasQuery() || url.hasFragment())
            std::abort();
        const QUrl canonical(QStringLiteral("brevant://habit/") +
                             id.toString(QUuid::WithoutBraces));
        if (HabitLink::habitId(canonical) != id)
            std::abort();
        if (!url.path(QUrl::FullyDecoded)
                 .contains(id.toString(QUuid::WithoutBraces), Qt::CaseInsensitive))
            std::abort();
    }
    return 0;
}
