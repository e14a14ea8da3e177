#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <utility>

// Colour arithmetic the screens use: hex texts, lighter or darker shades, gradient directions.
class ColorHelpers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Six hex digits (an optional sign allowed, no "#"); empty or unreadable text is black.
    Q_INVOKABLE static QColor colorFromHex(const QString& hex);
    // Brightness scaled by (1 + percentage / 100), clamped; -60 keeps 40 % of it.
    Q_INVOKABLE static QColor adjusted(const QColor& color, double percentage);
    // Start and end of a gradient running at `angle` degrees (counter-clockwise, 0 = right),
    // in unit coordinates with y pointing down.
    static std::pair<QPointF, QPointF> gradientPoints(double angle);
};
