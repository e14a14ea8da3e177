#pragma once

#include <QImage>
#include <QString>

// What the share sheet offers when a picture is shared: the picture itself for every way of
// sharing, and a title with the picture as its preview.
class ShareImageItemSource {
public:
    struct LinkMetadata {
        QString title;
        QImage iconProvider;
    };

    ShareImageItemSource(QImage image, QString title);

    QImage image() const { return m_image; }
    QString title() const { return m_title; }
    // Shown while the sheet prepares: the picture.
    QImage placeholderItem() const { return m_image; }
    // Copy, save and open all hand over the same picture.
    QImage item(const QString& activityType) const;
    LinkMetadata linkMetadata() const { return {m_title, m_image}; }

private:
    QImage m_image;
    QString m_title;
};
