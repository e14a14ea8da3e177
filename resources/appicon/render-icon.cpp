// Build tool: draws the app icon's SVG into a square PNG of one size for the icon theme.
//
//   brevant-render-icon <icon.svg> <size> <icon.png>
#include <QFile>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Drawing paths into an image needs no display, so no platform is started.
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: brevant-render-icon <icon.svg> <size> <icon.png>\n");
        return 2;
    }
    bool isNumber = false;
    const int size = arguments.at(2).toInt(&isNumber);
    if (!isNumber || size < 1 || size > 4096) {
        std::fprintf(stderr, "brevant-render-icon: the size must be 1 to 4096 pixels\n");
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "brevant-render-icon: %s is no readable SVG\n", qPrintable(arguments.at(1)));
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // Written beside the target and renamed, so a failed run never leaves half an icon behind.
    const QString target = arguments.at(3);
    const QString partial = target + QStringLiteral(".part");
    if (!image.save(partial, "PNG") || (QFile::exists(target) && !QFile::remove(target)) ||
        !QFile::rename(partial, target)) {
        QFile::remove(partial);
        std::fprintf(stderr, "brevant-render-icon: %s could not be written\n", qPrintable(target));
        return 1;
    }
    return 0;
}
