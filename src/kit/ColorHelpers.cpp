/*
 * Converts hex text to opaque colours, scales a colour's HSV brightness while keeping its hue,
 * saturation and alpha, and turns an angle into gradient endpoints on the unit square.
 */
#include "ColorHelpers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QColor ColorHelpers::colorFromHex(const QString& hex)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9a-fA-F]+$"));
    bool ok = false;
    // Other characters, or a value too large for toLongLong, leave ok false and give black.
    const qlonglong value = digits.match(hex).hasMatch() ? hex.toLongLong(&ok, 16) : 0;
    if (!ok)
        return QColor(0, 0, 0);
    // Only the lowest six digits count: "FF8000" gives 255, 128, 0.
    return QColor::fromRgbF(float((value >> 16) & 0xFF) / 255.0f, float((value >> 8) & 0xFF) / 255.0f,
                            float(value & 0xFF) / 255.0f, 1.0f);
}

QColor ColorHelpers::adjusted(const QColor& color, double percentage)
{
    const double factor = percentage / 100.0;
    const QColor hsv = color.toHsv();
    const double brightness = std::clamp(hsv.valueF() + factor * hsv.valueF(), 0.0, 1.0);
    return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), float(brightness), hsv.alphaF());
}

std::pair<QPointF, QPointF> ColorHelpers::gradientPoints(double angle)
{
    const double r = angle * M_PI / 180.0;
    const double s = std::sin(r), c = std::cos(r), t = std::tan(r);
    const double sx = c > 0 ? 1 : -1;
    const double sy = s > 0 ? 1 : -1;
    double x, y;
    // The endpoint lies on the square's edge, at x = ±1 when the angle is nearer horizontal. At
    // 0°, x = 1 and y = 0, which maps to a start of (0, 0.5) and an end of (1, 0.5).
    if (std::abs(s) < std::abs(c)) {
        x = sx;
        y = sx * t;
    } else {
        x = sy / t;
        y = sy;
    }
    // Maps from -1..1 with y up to 0..1 with y down.
    return {QPointF((1 - x) / 2, 1 - (1 - y) / 2), QPointF((x + 1) / 2, 1 - (y + 1) / 2)};
}
