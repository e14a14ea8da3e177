#pragma once

#include <QColor>
#include <QList>

// Contrast of text against what it is drawn on, as the accessibility guidelines measure it,
// and the nearest shade of a colour that keeps text readable.
class TextContrast {
public:
    // Body text at the guidelines' AA level.
    static constexpr double minimumRatio = 4.5;

    // Relative luminance of an opaque sRGB colour, 0 (black) to 1 (white).
    static double luminance(const QColor& color);
    // From 1 (equal) to 21 (black on white); a translucent `foreground` counts as it shows on
    // `background`.
    static double ratio(const QColor& foreground, const QColor& background);
    // A translucent colour as it shows over an opaque one.
    static QColor composited(const QColor& foreground, const QColor& background);
    // `color` itself when it reads on every background; otherwise the shade of the same hue
    // and as much of its colourfulness as fits, darker on light backgrounds and lighter on
    // dark ones, that is nearest to it and does. Alpha is kept as it was.
    static QColor readableOn(const QColor& color, const QList<QColor>& backgrounds,
                             double minimum = minimumRatio);
};
