#include "BarChartWindow.h"

#include "ColorHelpers.h"
#include "Localization.h"
#include "MoneyManager.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Before the view reports its width, a window holds this many slots.
constexpr int defaultWindow = 30;
// Digits of a category label, in pixels, plus room between two labels.
constexpr qreal labelDigitWidth = 7;
constexpr qreal labelGap = 8;

// The smallest of 1, 2, 5, 10, 20, 50 ... that is at least `value`.
qreal niceStep(qreal value)
{
    qreal step = 1;
    while (true) {
        for (const qreal factor : {1.0, 2.0, 5.0}) {
            if (step * factor >= value)
                return step * factor;
        }
        step *= 10;
    }
}

// The currency's sign as money texts write it, without the figures.
QString currencySign()
{
    QString sign = MoneyManager::currencyString(0);
    sign.remove(QRegularExpression(QStringLiteral("[\\d.,\\s\\x{00A0}\\x{202F}]")));
    return sign;
}
} // namespace

BarChartWindow::BarChartWindow(QObject* parent) : QObject(parent)
{
    m_bars.finish();
    connect(this, &BarChartWindow::windowChanged, this, &BarChartWindow::labelsChanged);
}

void BarChartWindow::setBars(ChartBars bars, Scale scale)
{
    m_bars = std::move(bars);
    m_scale = scale;
    m_highlighted = -1;
    m_offset = std::max(0, slotCount() - windowSize());
    updateAxis();
    emit windowChanged();
}

void BarChartWindow::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_highlightColor = ColorHelpers::adjusted(color, -60);
    emit colorsChanged();
}

void BarChartWindow::highlightSlot(int slot)
{
    m_highlighted = std::clamp(slot, 0, std::max(0, slotCount() - 1));
    keepInView(m_highlighted);
    updateAxis();
    emit windowChanged();
    emit barSelected(m_highlighted);
}

void BarChartWindow::clearHighlight()
{
    if (m_highlighted < 0)
        return;
    m_highlighted = -1;
    emit windowChanged();
}

int BarChartWindow::windowSize() const
{
    const int capacity = m_plotWidth > 0 ? int(m_plotWidth / minimumSlotWidth) : defaultWindow;
    return std::min(slotCount(), std::max(ChartBars::minimumBars, capacity));
}

void BarChartWindow::setOffset(int offset)
{
    offset = std::clamp(offset, 0, std::max(0, slotCount() - windowSize()));
    if (offset == m_offset)
        return;
    m_offset = offset;
    updateAxis();
    emit windowChanged();
}

void BarChartWindow::setPlotWidth(qreal width)
{
    if (qFuzzyCompare(width, m_plotWidth))
        return;
    const int shown = windowSize();
    const int newestShown = m_offset + shown - 1;
    const QStringList labelsBefore = labels();
    m_plotWidth = width;
    emit plotWidthChanged();
    // The same number of bars fits: the bars and the axis stay, only the labels may thin out
    // or fill in. Saying more would set the axis again while the chart is still laying out
    // from its last setting (a binding loop).
    if (windowSize() == shown) {
        if (labels() != labelsBefore)
            emit labelsChanged();
        return;
    }
    // The right edge stays where it was, and the highlighted bar in view.
    m_offset = std::clamp(newestShown - windowSize() + 1, 0, std::max(0, slotCount() - windowSize()));
    if (m_highlighted >= 0)
        keepInView(m_highlighted);
    updateAxis();
    emit windowChanged();
}

void BarChartWindow::keepInView(int slot)
{
    if (slot < m_offset)
        m_offset = slot;
    else if (slot >= m_offset + windowSize())
        m_offset = slot - windowSize() + 1;
}

QList<qreal> BarChartWindow::values() const
{
    QList<qreal> shown;
    shown.reserve(windowSize());
    for (int slot = m_offset; slot < m_offset + windowSize(); ++slot)
        shown.append(slot == m_highlighted ? 0 : m_bars.slotValue(slot) / m_unit);
    return shown;
}

QList<qreal> BarChartWindow::highlightValues() const
{
    QList<qreal> shown(windowSize(), 0);
    if (m_highlighted >= m_offset && m_highlighted < m_offset + windowSize())
        shown[m_highlighted - m_offset] = m_bars.slotValue(m_highlighted) / m_unit;
    return shown;
}

QStringList BarChartWindow::labels() const
{
    // Record numbers, as many as fit side by side (every 2nd, 5th, 10th ... when crowded).
    const int size = windowSize();
    qsizetype largest = 0;
    for (int slot = m_offset; slot < m_offset + size; ++slot)
        largest = std::max(largest, m_bars.slotRecord(slot) + 1);
    const qreal slotWidth = m_plotWidth > 0 ? m_plotWidth / std::max(1, size) : 40;
    const qreal labelWidth = QString::number(largest).size() * labelDigitWidth + labelGap;
    const auto every = qsizetype(niceStep(labelWidth / slotWidth));
    QStringList shown;
    shown.reserve(size);
    for (int slot = m_offset; slot < m_offset + size; ++slot) {
        const qsizetype record = m_bars.slotRecord(slot);
        if (record >= 0 && (record + 1) % every == 0)
            shown.append(QString::number(record + 1));
        else
            shown.append(QString());
    }
    return shown;
}

void BarChartWindow::updateAxis()
{
    const double tallest = m_bars.maximum(m_offset, m_offset + windowSize());
    if (m_scale == Scale::money) {
        m_unit = 1;
        m_axisTitle = currencySign();
    } else if (tallest < 2 * 3600) {
        m_unit = 60;
        m_axisTitle = Localization::text("statistic.chart.axis.minutes");
    } else if (tallest < 3 * 86400) {
        m_unit = 3600;
        m_axisTitle = Localization::text("statistic.chart.axis.hours");
    } else {
        m_unit = 86400;
        m_axisTitle = Localization::text("statistic.chart.axis.days");
    }
    // Whole-numbered ticks, at most five steps, the tallest bar below the top.
    const qreal top = tallest / m_unit;
    const qreal step = niceStep(top / 4);
    const int steps = std::max(1, int(std::ceil(top / step - 1e-9)));
    m_axisMaximum = steps * step;
    m_tickCount = steps + 1;
}

void BarChartWindow::selectVisibleBar(int index)
{
    const int slot = m_offset + index;
    if (index < 0 || index >= windowSize() || m_bars.slotRecord(slot) < 0)
        return;
    highlightSlot(slot);
}

void BarChartWindow::moveSelection(int step)
{
    // Real bars stand side by side from x = 0: the pick moves among them and stops at the ends.
    if (step == 0 || !hasBars())
        return;
    const int first = m_bars.slotOfX(0);
    const int last = m_bars.highlightSlot();
    const int from = m_highlighted >= first && m_highlighted <= last ? m_highlighted : last;
    const auto to = int(std::clamp<qint64>(qint64(from) + step, first, last));
    if (to != m_highlighted)
        highlightSlot(to);
}
