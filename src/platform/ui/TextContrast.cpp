#include "TextContrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double gamma(double channel)
{
    return channel <= 0.0031308 ? 12.92 * channel : 1.055 * std::pow(channel, 1 / 2.4) - 0.055;
}

// Shades are found in a perceptual space (lightness, chroma, hue), so a darker red stays the
// same red rather than turning brown, as it would by mixing in black.
struct Lch {
    double l, c, h;
};

Lch toLch(const QColor& color)
{
    const double r = linear(color.redF()), g = linear(color.greenF()), b = linear(color.blueF());
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    const double lightness = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
    const double a = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
    const double bb = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
    return {lightness, std::hypot(a, bb), std::atan2(bb, a)};
}

// The sRGB channels of a shade; false when it lies outside what the screen can show.
bool toRgb(const Lch& lch, std::array<double, 3>& rgb)
{
    const double a = lch.c * std::cos(lch.h), b = lch.c * std::sin(lch.h);
    const double l = std::pow(lch.l + 0.3963377774 * a + 0.2158037573 * b, 3);
    const double m = std::pow(lch.l - 0.1055613458 * a - 0.0638541728 * b, 3);
    const double s = std::pow(lch.l - 0.0894841775 * a - 1.2914855480 * b, 3);
    const std::array<double, 3> lin = {
        4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
        -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
        -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
    bool inside = true;
    for (size_t i = 0; i < 3; ++i) {
        inside = inside && lin[i] > -1e-4 && lin[i] < 1 + 1e-4;
        rgb[i] = gamma(std::clamp(lin[i], 0.0, 1.0));
    }
    return inside;
}

// The shade at `lightness`, giving up colourfulness until the screen can show it.
QColor shade(Lch lch, double lightness, double alpha)
{
    lch.l = std::clamp(lightness, 0.0, 1.0);
    std::array<double, 3> rgb{};
    while (!toRgb(lch, rgb) && lch.c > 1e-3)
        lch.c *= 0.97;
    QColor color = QColor::fromRgbF(float(rgb[0]), float(rgb[1]), float(rgb[2]), float(alpha));
    // Whole 8-bit channels, as the colour is written and drawn.
    return QColor(color.red(), color.green(), color.blue(), color.alpha());
}

double worstRatio(const QColor& color, const QList<QColor>& backgrounds)
{
    double worst = 21;
    for (const QColor& background : backgrounds)
        worst = std::min(worst, TextContrast::ratio(color, background));
    return worst;
}
} // namespace

double TextContrast::luminance(const QColor& color)
{
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

QColor TextContrast::composited(const QColor& foreground, const QColor& background)
{
    const double a = foreground.alphaF();
    const auto mix = [a](double f, double b) { return f * a + b * (1 - a); };
    return QColor::fromRgbF(float(mix(foreground.redF(), background.redF())),
                            float(mix(foreground.greenF(), background.greenF())),
                            float(mix(foreground.blueF(), background.blueF())));
}

double TextContrast::ratio(const QColor& foreground, const QColor& background)
{
    const double a = luminance(composited(foreground, background));
    const double b = luminance(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor TextContrast::readableOn(const QColor& color, const QList<QColor>& backgrounds,
                                double minimum)
{
    if (backgrounds.isEmpty() || worstRatio(color, backgrounds) >= minimum)
        return color;
    double average = 0;
    for (const QColor& background : backgrounds)
        average += luminance(background);
    average /= double(backgrounds.size());
    // Light backgrounds take darker text; dark ones lighter.
    const bool darker = average > 0.18;
    const Lch lch = toLch(color);
    const double alpha = color.alphaF();
    // Lightness moves contrast one way only, so halve towards the nearest shade that reads.
    double near = lch.l, far = darker ? 0.0 : 1.0;
    if (worstRatio(shade(lch, far, alpha), backgrounds) < minimum)
        return shade(lch, far, alpha);
    for (int i = 0; i < 24; ++i) {
        const double mid = (near + far) / 2;
        (worstRatio(shade(lch, mid, alpha), backgrounds) >= minimum ? far : near) = mid;
    }
    // Rounding to whole channels may land a hair short: step on until it reads.
    QColor result = shade(lch, far, alpha);
    for (int i = 0; i < 50 && worstRatio(result, backgrounds) < minimum; ++i) {
        far += darker ? -0.002 : 0.002;
        result = shade(lch, far, alpha);
    }
    return result;
}
