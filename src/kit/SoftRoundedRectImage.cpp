#include "SoftRoundedRectImage.h"

#include "ColorHelpers.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

QRectF SoftRoundedRectImage::bounds(const SoftRoundedRect::Shape& shape)
{
    const qreal half = std::max(0.0, shape.feather) / 2;
    return QRectF(QPointF(0, 0), shape.size).adjusted(-half, -half, half, half);
}

QImage SoftRoundedRectImage::render(const SoftRoundedRect::Shape& shape, qreal scale)
{
    const QRectF rect(QPointF(0, 0), shape.size);
    const QRectF area = bounds(shape);
    const QSize pixels(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)));
    if (rect.isEmpty() || pixels.isEmpty())
        return {};

    // The gradient over the whole image; the rounded edge comes from the fade below.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    {
        const auto [from, to] = ColorHelpers::gradientPoints(shape.angle);
        QLinearGradient gradient(QPointF(from.x() * rect.width(), from.y() * rect.height()),
                                 QPointF(to.x() * rect.width(), to.y() * rect.height()));
        gradient.setColorAt(0, shape.startColor);
        gradient.setColorAt(1, shape.endColor);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.scale(scale, scale);
        painter.translate(-area.topLeft());
        painter.fillRect(QRectF(area.topLeft(), QSizeF(pixels) / scale), gradient);
    }

    // Opaque from half the feather inside the edge, clear from half of it outside, linear in
    // between, as the mesh's fading ring is; at least one pixel wide, so an edge is smooth.
    const qreal band = std::max(std::max(0.0, shape.feather), 1 / scale);
    const qreal radius = std::clamp(shape.radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const QPointF centre = rect.center();
    const qreal straightX = rect.width() / 2 - radius;
    const qreal straightY = rect.height() / 2 - radius;
    for (int row = 0; row < pixels.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const qreal dy = std::abs(area.top() + (row + 0.5) / scale - centre.y()) - straightY;
        for (int column = 0; column < pixels.width(); ++column) {
            const qreal dx = std::abs(area.left() + (column + 0.5) / scale - centre.x()) - straightX;
            // How far the pixel's centre lies outside the rounded edge (negative inside).
            const qreal outside = std::hypot(std::max(dx, 0.0), std::max(dy, 0.0))
                                + std::min(std::max(dx, dy), 0.0) - radius;
            const qreal cover = std::clamp(0.5 - outside / band, 0.0, 1.0);
            if (cover >= 1)
                continue;
            const QRgb p = line[column];
            const auto fade = [cover](int channel) { return int(std::lround(channel * cover)); };
            line[column] = qRgba(fade(qRed(p)), fade(qGreen(p)), fade(qBlue(p)), fade(qAlpha(p)));
        }
    }
    return image;
}
