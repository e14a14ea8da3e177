/*
 * Tints through the icon provider and draws rounded and bordered copies with QPainter, measured in
 * device-independent units so high-density images keep their pixel ratio.
 */
#include "ImageHelpers.h"

#include "IconProvider.h"

#include <QPainter>
#include <QPainterPath>

QImage ImageHelpers::tinted(const QImage& image, const QColor& color)
{
    return IconProvider::tinted(image, color);
}

QImage ImageHelpers::rounded(const QImage& image, qreal radius)
{
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    // The same pixel ratio makes device-independent bounds cover every pixel.
    result.setDevicePixelRatio(image.devicePixelRatio());
    // Corners outside the clip stay transparent.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    const QRectF bounds(QPointF(0, 0), image.deviceIndependentSize());
    clip.addRoundedRect(bounds, radius, radius);
    painter.setClipPath(clip);
    painter.drawImage(bounds, image);
    return result;
}

std::optional<QImage> ImageHelpers::bordered(const QImage& image, const QColor& color,
                                             qreal cornerRadius, qreal borderWidth)
{
    if (image.isNull())
        return std::nullopt;
    QImage result = rounded(image, cornerRadius);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(QPointF(0, 0), image.deviceIndependentSize());
    // The border lies inside the bounds, as a layer border does.
    const qreal half = borderWidth / 2;
    painter.setPen(QPen(color, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(bounds.adjusted(half, half, -half, -half), cornerRadius - half,
                            cornerRadius - half);
    return result;
}
