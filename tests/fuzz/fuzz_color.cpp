#include "ColorHelpers.h"
#include "FuzzEnvironment.h"

#include <QRegularExpression>

#include <cstdlib>

// Hex colour texts from the store and the templates: any text gives a valid colour, and six
// hex digits give exactly that colour.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = FuzzEnvironment::text(data, size);
    const QColor color = ColorHelpers::colorFromHex(text);
    if (!color.isValid() || color.alpha() != 255)
        std::abort();
    static const QRegularExpression sixDigits(QStringLiteral("\\A[0-9a-fA-F]{6}\\z"));
    if (sixDigits.match(text).hasMatch() && color.name() != QLatin1Char('#') + text.toLower())
        std::abort();
    ColorHelpers::adjusted(color, double(size % 200) - 100);
    return 0;
}
