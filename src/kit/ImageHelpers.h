#pragma once

#include <QColor>
#include <QImage>

#include <optional>

// Image helpers for pictures the app draws (share cards, icons): one flat colour, rounded
// corners, a border.
class ImageHelpers {
public:
    // The image's shape filled with one colour.
    static QImage tinted(const QImage& image, const QColor& color);
    static QImage rounded(const QImage& image, qreal radius);
    // None when the image is empty (nothing to draw on).
    static std::optional<QImage> bordered(const QImage& image, const QColor& color,
                                          qreal cornerRadius, qreal borderWidth);
};
