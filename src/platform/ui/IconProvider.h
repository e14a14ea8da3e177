#pragma once

#include <QQuickImageProvider>

// Serves the app's SVG icons as "image://icons/<name>" or "image://icons/<name>/<colour>",
// rendered at the requested size and, with a colour, filled in that one colour (the icon's
// shape is kept, as a template image).
class IconProvider : public QQuickImageProvider {
public:
    IconProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static QString resourcePath(const QString& name);
    // The icon's shape in one flat colour.
    static QImage tinted(const QImage& image, const QColor& color);
};
