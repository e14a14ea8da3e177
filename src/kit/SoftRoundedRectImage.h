#pragma once

#include "SoftRoundedRect.h"

#include <QImage>
#include <QRectF>

// A soft rectangle as pixels, for renderers that draw no coloured meshes (Qt Quick's software
// renderer, used where there is no working GPU driver): each pixel takes the colour and the
// fade the mesh gives the point at its centre.
class SoftRoundedRectImage {
public:
    // What the image covers, in the item's coordinates: the shape grown by half the feather.
    static QRectF bounds(const SoftRoundedRect::Shape& shape);
    // The image at `scale` pixels to the item's unit, premultiplied; its pixels cover `bounds`
    // from the top left, the last row and column possibly reaching a little past it.
    static QImage render(const SoftRoundedRect::Shape& shape, qreal scale);
};
