/*
 * Turns one habit into a square picture for sharing. setup() copies the habit's colour, name,
 * icon, counter, current goal and its progress into the public fields. render() draws from those
 * fields, plus the light or dark colours of the moment, so setup() (or fields set by hand) must
 * come before it. The card is laid out top to bottom with a running `y`: icon in a tinted circle,
 * name, counter, goal, then a progress bar with its percentage. The block's total height is summed
 * first so the block can be centred, and a footer is pinned near the bottom edge.
 */
#include "ShareProgressView.h"

#include "Clock.h"
#include "DurationFormatter.h"
#include "Goal.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "IconProvider.h"
#include "Localization.h"
#include "NamedColors.h"
#include "PercentFormat.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>

namespace {
// The halo circle's diameter and the icon inside it, in logical pixels: (96 − 52) / 2 leaves a 22
// px ring of halo around the icon.
constexpr int iconCircle = 96;
constexpr int iconSize = 52;
// The side margin; the content width is 540 − 2 × 40 = 460.
constexpr qreal margin = 40;
constexpr qreal barHeight = 6;
constexpr qreal barRadius = 3;

QFont textFont(qreal pixelSize, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    // setPixelSize takes an int, so a fractional size would be cut down; every size passed here is
    // whole.
    font.setPixelSize(int(pixelSize));
    font.setWeight(weight);
    return font;
}

// The counter's digits all have one width, as on the habit's own screens.
QFont counterFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

// The counter as large as one line allows; a long one (years, or German units) on two lines.
struct CounterLayout {
    QFont font;
    int lines = 1;
};

CounterLayout fitCounter(const QString& text, qreal width)
{
    // Tries seven sizes, 40, 38 … 28, and keeps the first at which the text fits the width on one
    // line. With the 460 wide content, a counter wider than 460 at 40 and 38 but not at 36 gets
    // size 36.
    for (int size = 40; size >= 28; size -= 2) {
        const QFont font = counterFont(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return {font, 1};
    }
    // Nothing fits even at 28: it stays at 28 and two lines' height is reserved, and render() lets
    // the text wrap into them.
    return {counterFont(28), 2};
}

// One line of text centred in `width` from `top`, cut short with an ellipsis; returns the
// line's bottom.
qreal drawLine(QPainter& painter, const QString& text, const QFont& font, const QColor& color,
               qreal top, qreal left, qreal width)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    // The box is exactly one line of the font tall, so the returned bottom is `top` plus that
    // height.
    const QRectF line(left, top, width, metrics.height());
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                     metrics.elidedText(text, Qt::ElideRight, width));
    return line.bottom();
}
} // namespace

void ShareProgressView::setup(const Habit& habit)
{
    // A colour name that NamedColors does not know gives an invalid colour, and the first habit
    // colour is used instead.
    m_color = NamedColors::shared().color(habit.namedColor());
    if (!m_color.isValid())
        m_color = NamedColors::shared().color(QStringLiteral("habitColor1"));
    // render() prefers progressTintColor while it is valid, so a caller may change the tint after
    // setup().
    progressTintColor = m_color;
    name = habit.name();
    IconProvider provider;
    // Requested at twice the logical size, 52 × 2 = 104 pixels, to match the picture's pixel
    // density.
    const int pixels = int(iconSize * scale);
    // An icon this build does not have (a newer app's) shows as the default one.
    const QString iconName = QFile::exists(IconProvider::resourcePath(habit.namedIcon()))
                                 ? habit.namedIcon()
                                 : QStringLiteral("habit-default");
    // The request id is the icon name, a slash, and the colour as "#rrggbb".
    icon = provider.requestImage(iconName + QLatin1Char('/') + m_color.name(), nullptr,
                                 QSize(pixels, pixels));
    // The counter is worked out here, once, so the picture shows the moment setup() ran, not the
    // moment of render().
    counter = DurationFormatter::counterAbbreviated(HabitTiming::abstinenceStartDate(habit),
                                                    Clock::now(), true);
    const Goal* current = HabitTiming::currentGoal(habit);
    // Without a current goal, the goal text stays empty and the progress is 0, so render() draws
    // no goal line and an empty bar.
    goal = current ? Localization::text("format.current.goal").arg(current->name()) : QString();
    progress = current ? HabitTiming::currentGoalProgress(habit) : 0;
    progressPercentage = percentString(progress);
    sharedFromLabel = Localization::text("label.share.image");
}

QImage ShareProgressView::render() const
{
    // Colours are resolved at each render, so the same setup() gives a light or a dark picture
    // depending on the look at that time.
    const bool dark = NamedColors::shared().isDark();
    const QColor surface = NamedColors::color(QStringLiteral("cardSurfaceColor"), dark);
    const QColor primary = dark ? QColor(QStringLiteral("#F2F2F7")) : QColor(QStringLiteral("#1C1C1E"));
    const QColor secondary = NamedColors::color(QStringLiteral("secondaryLabelColor"), dark);
    const QColor track = NamedColors::color(QStringLiteral("progressTrackColor"), dark);
    const QColor tint = progressTintColor.isValid() ? progressTintColor : m_color;
    const QColor tintText = NamedColors::textColor(tint, dark);

    // Multiplying the QSize by the scale gives 1080 × 1080 pixels; if that image cannot be made,
    // an empty QImage is returned.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // With a pixel ratio of 2, everything below paints in the 540-unit logical coordinates.
    image.setDevicePixelRatio(scale);
    image.fill(surface);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);

    const qreal width = size.width() - 2 * margin;
    const QFont nameFont = textFont(30, QFont::Bold);
    const QFont goalFont = textFont(20, QFont::Medium);
    const QFont percentFont = textFont(18, QFont::DemiBold);
    const QFont footerFont = textFont(15, QFont::Medium);
    const CounterLayout counterLayout = fitCounter(counter, width);
    const qreal counterHeight = QFontMetricsF(counterLayout.font).height() * counterLayout.lines;
    // The block is centred on the picture, the footer sits at its foot.
    const qreal blockHeight = iconCircle + 20 + QFontMetricsF(nameFont).height() + 16 +
                              counterHeight + 8 +
                              QFontMetricsF(goalFont).height() + 28 +
                              QFontMetricsF(percentFont).height();
    // The block is raised 12 above centre but never starts above the margin. For example, a 300
    // tall block starts at (540 − 300) / 2 − 12 = 108.
    qreal y = std::max(margin, (size.height() - blockHeight) / 2 - 12);

    // Horizontally centred: (540 − 96) / 2 = 222.
    const QRectF circle((size.width() - iconCircle) / 2.0, y, iconCircle, iconCircle);
    QColor halo = tint;
    halo.setAlphaF(0.15);
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(circle);
    // If the provider gave no image, only the halo is drawn.
    if (!icon.isNull())
        painter.drawImage(QRectF(circle.center() - QPointF(iconSize / 2.0, iconSize / 2.0),
                                 QSizeF(iconSize, iconSize)),
                          icon);
    y = circle.bottom() + 20;

    y = drawLine(painter, name, nameFont, primary, y, margin, width) + 16;
    painter.setFont(counterLayout.font);
    painter.setPen(primary);
    // A figure stays with its unit when the counter breaks.
    QString unbroken = counter;
    // Each space that follows a digit becomes a no-break space, so "3 days 4 hours" can wrap only
    // between "3 days" and "4 hours".
    unbroken.replace(QRegularExpression(QStringLiteral("(\\d) ")), QStringLiteral("\\1\u00A0"));
    painter.drawText(QRectF(margin, y, width, counterHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, unbroken);
    y += counterHeight + 8;
    if (!goal.isEmpty())
        y = drawLine(painter, goal, goalFont, secondary, y, margin, width);
    y += 28;

    // The bar with the percentage at its right.
    const QFontMetricsF percentMetrics(percentFont);
    // The 2 extra units keep the right-aligned text from being cut off by rounding.
    const qreal percentWidth = percentMetrics.horizontalAdvance(progressPercentage) + 2;
    // The bar takes what is left after the percentage and a 14 gap: with a 40 wide percentage, 460
    // − 42 − 14 = 404.
    const qreal barWidth = width - percentWidth - 14;
    // Centres the bar vertically on the percentage's line.
    const qreal barTop = y + (percentMetrics.height() - barHeight) / 2;
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(margin, barTop, barWidth, barHeight), barRadius, barRadius);
    // Clamping means a progress below 0 draws an empty bar and one above 1 draws a full bar.
    const qreal filled = std::clamp(progress, 0.0, 1.0) * barWidth;
    if (filled > 0) {
        // The fill is a plain rectangle clipped to the track's rounded shape, so its left end
        // keeps the round corners at any width.
        QPainterPath clip;
        clip.addRoundedRect(QRectF(margin, barTop, barWidth, barHeight), barRadius, barRadius);
        // save()/restore() drop the clip and the tint brush before the text is drawn.
        painter.save();
        painter.setClipPath(clip);
        painter.setBrush(tint);
        painter.drawRect(QRectF(margin, barTop, filled, barHeight));
        painter.restore();
    }
    painter.setFont(percentFont);
    painter.setPen(tintText);
    painter.drawText(QRectF(margin + width - percentWidth, y, percentWidth, percentMetrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, progressPercentage);

    const qreal footer = QFontMetricsF(footerFont).height();
    // Placed from the bottom edge, not from `y`: its top is 540 − 40 / 1.5 − h, about 513.3 − h
    // for a font height h.
    drawLine(painter, sharedFromLabel, footerFont, secondary, size.height() - margin / 1.5 - footer,
             margin, width);
    return image;
}
