/*
 * Draws a feathered, gradient-filled rounded rectangle in the scene graph. Setters store into one
 * Shape and request a repaint; updatePaintNode copies the size in and builds either a
 * vertex-coloured triangle mesh from triangles or, under the software renderer, an image node from
 * SoftRoundedRectImage. The mesh is a fan over an outline shrunk by half the feather plus a ring
 * out to one grown by half the feather, whose outer vertices are transparent, so the edge fades
 * linearly between them.
 */
#include "SoftRoundedRect.h"

#include "ColorHelpers.h"
#include "SoftRoundedRectImage.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace {
// Points of a rounded rectangle's outline, clockwise from the top right corner's start. Every
// outline of one shape has the same number of points at the same angles, so an inner and an
// outer one pair up point by point.
QList<QPointF> outline(const QRectF& rect, qreal radius, int segments)
{
    // The radius is limited to half the shorter side: a 100 by 40 rectangle with radius 30 uses
    // 20.
    const qreal r = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const QPointF centres[4] = {{rect.right() - r, rect.top() + r},
                                {rect.right() - r, rect.bottom() - r},
                                {rect.left() + r, rect.bottom() - r},
                                {rect.left() + r, rect.top() + r}};
    QList<QPointF> points;
    points.reserve(4 * (segments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 starts at -90 degrees, straight up with y pointing down, and each later corner
        // a quarter turn on. Each corner adds segments + 1 points, so one segment gives 8 points;
        // with radius 0 a corner's points coincide, keeping the count equal.
        const qreal start = (corner - 1) * M_PI / 2;
        for (int i = 0; i <= segments; ++i) {
            const qreal a = start + (M_PI / 2) * i / segments;
            points.append(centres[corner] + QPointF(r * std::cos(a), r * std::sin(a)));
        }
    }
    return points;
}

SoftRoundedRect::Vertex vertex(const QPointF& p, const QColor& color)
{
    // Colour channels are premultiplied by alpha: red 1.0 at alpha 0.5 gives r 128 and a 128.
    const auto channel = [&color](float value) { return uchar(std::lround(value * color.alphaF() * 255)); };
    return {float(p.x()), float(p.y()), channel(color.redF()), channel(color.greenF()),
            channel(color.blueF()), uchar(std::lround(color.alphaF() * 255))};
}

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    // Interpolation runs on straight, not premultiplied, components; vertex premultiplies
    // afterwards.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
} // namespace

SoftRoundedRect::SoftRoundedRect(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    m_shape.startColor = Qt::transparent;
    m_shape.endColor = Qt::transparent;
}

template <typename T>
void SoftRoundedRect::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    changed();
}

void SoftRoundedRect::setStartColor(const QColor& color) { assign(m_shape.startColor, color); }
void SoftRoundedRect::setEndColor(const QColor& color) { assign(m_shape.endColor, color); }
void SoftRoundedRect::setAngle(qreal angle) { assign(m_shape.angle, angle); }
void SoftRoundedRect::setRadius(qreal radius) { assign(m_shape.radius, radius); }
void SoftRoundedRect::setFeather(qreal feather) { assign(m_shape.feather, feather); }

void SoftRoundedRect::setColor(const QColor& color)
{
    if (color == m_shape.startColor && color == m_shape.endColor)
        return;
    m_shape.startColor = color;
    m_shape.endColor = color;
    changed();
}

void SoftRoundedRect::changed()
{
    update();
    emit appearanceChanged();
}

void SoftRoundedRect::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The mesh is in item coordinates, so only a new size needs a rebuild; a move does not.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QList<SoftRoundedRect::Vertex> SoftRoundedRect::triangles(const Shape& shape)
{
    const QRectF rect(QPointF(0, 0), shape.size);
    if (rect.isEmpty())
        return {};
    const qreal half = std::max(0.0, shape.feather) / 2;
    const qreal radius = std::clamp(shape.radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    // The solid inside shrinks by half the feather; it never turns inside out.
    const qreal insetX = std::min(half, rect.width() / 2);
    const qreal insetY = std::min(half, rect.height() / 2);
    const QRectF inner = rect.adjusted(insetX, insetY, -insetX, -insetY);
    const QRectF outer = rect.adjusted(-half, -half, half, half);
    // Enough segments that a corner looks round, at every size.
    const int segments = std::clamp(int(std::ceil((radius + half) / 2)), 1, 16);
    // Both outlines use the same segment count, so in and out have equal sizes and index i of one
    // faces index i of the other.
    const QList<QPointF> in = outline(inner, std::max(0.0, radius - half), segments);
    const QList<QPointF> out = outline(outer, radius + half, segments);

    // A linear gradient is linear in position, so colouring the vertices draws it exactly.
    const auto [from, to] = ColorHelpers::gradientPoints(shape.angle);
    const QPointF start(from.x() * rect.width(), from.y() * rect.height());
    const QPointF axis = QPointF(to.x() * rect.width(), to.y() * rect.height()) - start;
    const qreal axisLength2 = QPointF::dotProduct(axis, axis);
    const auto colorAt = [&](const QPointF& p) {
        // t is the point's projection onto the gradient axis, 0 at its start and 1 at its end,
        // clamped beyond; a zero-length axis gives the start colour everywhere.
        const qreal t = axisLength2 > 0 ? QPointF::dotProduct(p - start, axis) / axisLength2 : 0;
        return mix(shape.startColor, shape.endColor, std::clamp(t, 0.0, 1.0));
    };

    // Each point of the solid inside in its colour, once.
    QList<Vertex> solid;
    solid.reserve(in.size());
    for (const QPointF& p : in)
        solid << vertex(p, colorAt(p));
    // An all-zero colour is fully transparent in premultiplied form: the outer edge of the fade.
    const auto faded = [](const QPointF& p) { return Vertex{float(p.x()), float(p.y()), 0, 0, 0, 0}; };

    QList<Vertex> vertices;
    // Per inner point, three vertices for its fan triangle and six for two ring triangles: eight
    // points give 72 vertices.
    vertices.reserve(solid.size() * 9);
    const QPointF centre = inner.center();
    const Vertex middle = vertex(centre, colorAt(centre));
    // One fan triangle from the inner centre over each outline edge; the last wraps back to point
    // 0.
    for (qsizetype i = 0; i < solid.size(); ++i)
        vertices << middle << solid[i] << solid[(i + 1) % solid.size()];
    // With no feather there is no band to fade across, so only the fan is drawn.
    if (half > 0) {
        for (qsizetype i = 0; i < solid.size(); ++i) {
            const qsizetype next = (i + 1) % solid.size();
            // Each inner edge and the facing outer edge form a quad, split into two triangles.
            vertices << solid[i] << faded(out[i]) << faded(out[next]);
            vertices << solid[i] << faded(out[next]) << solid[next];
        }
    }
    return vertices;
}

QSGNode* SoftRoundedRect::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The size is taken here, not in geometryChange, so the shape matches the size being drawn.
    m_shape.size = size();
    // The software renderer skips meshes of its own kind: it gets the shape as an image.
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return updateImageNode(old);
    const QList<Vertex> vertices = triangles(m_shape);
    // An empty rectangle draws nothing: the old node is dropped and no node is returned.
    if (vertices.isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGGeometryNode*>(old);
    if (!node) {
        node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(int(vertices.size()));
    // The copy below relies on Vertex having ColoredPoint2D's exact layout: two floats, then four
    // bytes.
    static_assert(sizeof(Vertex) == sizeof(QSGGeometry::ColoredPoint2D));
    std::copy(vertices.cbegin(), vertices.cend(),
              static_cast<Vertex*>(geometry->vertexData()));
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

QSGNode* SoftRoundedRect::updateImageNode(QSGNode* old)
{
    const qreal scale = window()->effectiveDevicePixelRatio();
    const QImage image = SoftRoundedRectImage::render(m_shape, scale);
    if (image.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(window()->createTextureFromImage(image));
    // The node spans bounds, half the feather past each side: size 100 by 50, feather 4 and scale
    // 2 give a 208 by 108 image placed at (-2, -2), 104 by 54 in size.
    node->setRect(QRectF(SoftRoundedRectImage::bounds(m_shape).topLeft(), QSizeF(image.size()) / scale));
    return node;
}
