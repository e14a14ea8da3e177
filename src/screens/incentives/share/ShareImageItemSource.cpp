/*
 * Keeps the picture and title; every sharing activity gets the same picture.
 */
#include "ShareImageItemSource.h"

ShareImageItemSource::ShareImageItemSource(QImage image, QString title)
    : m_image(std::move(image)), m_title(std::move(title))
{
}

QImage ShareImageItemSource::item(const QString&) const
{
    return m_image;
}
