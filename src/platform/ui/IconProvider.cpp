#include "IconProvider.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

IconProvider::IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QString IconProvider::resourcePath(const QString& name)
{
    return QStringLiteral(":/icons/%1.svg").arg(name);
}

QImage IconProvider::tinted(const QImage& image, const QColor& color)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // SourceIn keeps each pixel's alpha from the icon and takes its colour from the fill, so
    // transparent parts stay transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), color);
    return result;
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QString name = id.section(QLatin1Char('/'), 0, 0);
    // "check/red" gives the name "check" and the colour "red". An id with no slash gives no
    // colour, so the icon comes back in its own colours.
    const QString colorName = id.section(QLatin1Char('/'), 1);
    // Only names of our own icons: no path can leave the icon folder.
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return {};
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid())
        return {};
    const QSize target = requestedSize.isValid() && !requestedSize.isEmpty()
                             ? requestedSize
                             : renderer.defaultSize().scaled(48, 48, Qt::KeepAspectRatio);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    if (size)
        *size = target;
    const QColor color(colorName);
    return color.isValid() ? tinted(image, color) : image;
}
