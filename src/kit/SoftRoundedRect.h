#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// A rounded rectangle filled with a linear gradient whose edge fades out over `feather`
// pixels, half inside and half outside the item's rectangle. With a feather of one pixel it
// is an antialiased card; with a wide one, a soft shadow or glow. It is drawn as one mesh of
// coloured vertices: no offscreen layer, no multisampling, and no pixel drawn twice. Qt Quick's
// software renderer draws no such mesh; there it is drawn as an image of the same shape.
class SoftRoundedRect : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY appearanceChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY appearanceChanged)
    // Shorthand for a plain fill: sets both ends.
    Q_PROPERTY(QColor color READ startColor WRITE setColor NOTIFY appearanceChanged)
    // Degrees counter-clockwise, 0 pointing right; 270 runs from top to bottom.
    Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY appearanceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(qreal feather READ feather WRITE setFeather NOTIFY appearanceChanged)

public:
    // One corner of a triangle: position and premultiplied colour.
    struct Vertex {
        float x;
        float y;
        uchar r;
        uchar g;
        uchar b;
        uchar a;
    };

    struct Shape {
        QSizeF size;
        QColor startColor;
        QColor endColor;
        qreal angle = 270;
        qreal radius = 0;
        qreal feather = 1;
    };

    explicit SoftRoundedRect(QQuickItem* parent = nullptr);

    QColor startColor() const { return m_shape.startColor; }
    void setStartColor(const QColor& color);
    QColor endColor() const { return m_shape.endColor; }
    void setEndColor(const QColor& color);
    void setColor(const QColor& color);
    qreal angle() const { return m_shape.angle; }
    void setAngle(qreal angle);
    qreal radius() const { return m_shape.radius; }
    void setRadius(qreal radius);
    qreal feather() const { return m_shape.feather; }
    void setFeather(qreal feather);

    // The triangles that draw `shape`: a fan over the solid inside, then the fading ring.
    static QList<Vertex> triangles(const Shape& shape);

signals:
    void appearanceChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QSGNode* updateImageNode(QSGNode* old);
    template <typename T>
    void assign(T& field, const T& value);
    void changed();

    Shape m_shape;
};
