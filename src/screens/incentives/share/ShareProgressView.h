#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class Habit;

// The picture of one habit's progress that is shared: icon, name, counter, current goal and
// its progress, drawn at a fixed size whatever the window's size.
class ShareProgressView {
public:
    // Logical size of the picture; it is drawn at `scale`, so 540 x 540 gives 1080 x 1080 pixels.
    static constexpr QSize size{540, 540};
    static constexpr qreal scale = 2.0;

    // The outlets, filled by setup().
    QImage icon;
    QString name;
    QString counter;
    QString goal;
    double progress = 0;     // 0 … 1
    QColor progressTintColor;
    QString progressPercentage;
    QString sharedFromLabel;

    void setup(const Habit& habit);
    // The picture in the current light or dark look; an empty image when it cannot be drawn.
    QImage render() const;

private:
    QColor m_color;
};
