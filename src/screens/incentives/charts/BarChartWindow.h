#pragma once

#include "ChartBars.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One bar chart as its view draws it: the slots in view (a window over a long history, the
// newest at the right edge), the highlighted bar in its own colour, category labels that fit
// and a value axis in a readable unit with whole-numbered ticks.
class BarChartWindow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the charts screen")
    Q_PROPERTY(QList<qreal> values READ values NOTIFY windowChanged)
    Q_PROPERTY(QList<qreal> highlightValues READ highlightValues NOTIFY windowChanged)
    Q_PROPERTY(QStringList labels READ labels NOTIFY labelsChanged)
    Q_PROPERTY(qreal axisMaximum READ axisMaximum NOTIFY windowChanged)
    Q_PROPERTY(int tickCount READ tickCount NOTIFY windowChanged)
    Q_PROPERTY(QString axisTitle READ axisTitle NOTIFY windowChanged)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY windowChanged)
    Q_PROPERTY(int windowSize READ windowSize NOTIFY windowChanged)
    Q_PROPERTY(int offset READ offset WRITE setOffset NOTIFY windowChanged)
    Q_PROPERTY(qreal plotWidth READ plotWidth WRITE setPlotWidth NOTIFY plotWidthChanged)
    Q_PROPERTY(int highlightedSlot READ highlightedSlot NOTIFY windowChanged)
    Q_PROPERTY(bool hasBars READ hasBars NOTIFY windowChanged)
    Q_PROPERTY(QColor barColor READ barColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY colorsChanged)

public:
    enum class Scale { duration, money };
    // The narrowest slot a bar and its label still read in, in pixels.
    static constexpr qreal minimumSlotWidth = 14;

    explicit BarChartWindow(QObject* parent = nullptr);

    // New bars; the window moves to the newest ones and nothing is highlighted.
    void setBars(ChartBars bars, Scale scale);
    const ChartBars& bars() const { return m_bars; }
    bool hasBars() const { return m_bars.realCount() > 0; }
    // The bar colour; the highlight is the same colour darkened by 60 percent.
    void setColor(const QColor& color);
    QColor barColor() const { return m_color; }
    QColor highlightColor() const { return m_highlightColor; }

    // Highlights a slot (brought into view) and reports it, as a tap on its bar would.
    void highlightSlot(int slot);
    void clearHighlight();
    int highlightedSlot() const { return m_highlighted; }

    QList<qreal> values() const;
    QList<qreal> highlightValues() const;
    // One per slot in view: its record number, or empty where numbers would crowd.
    QStringList labels() const;
    qreal axisMaximum() const { return m_axisMaximum; }
    int tickCount() const { return m_tickCount; }
    QString axisTitle() const { return m_axisTitle; }
    int slotCount() const { return m_bars.slotCount(); }
    int windowSize() const;
    int offset() const { return m_offset; }
    void setOffset(int offset);
    qreal plotWidth() const { return m_plotWidth; }
    void setPlotWidth(qreal width);

    // A tap or click on the bar at `index` of the window; empty slots answer nothing.
    Q_INVOKABLE void selectVisibleBar(int index);
    // The next real bar to the right (step > 0) or left, as the arrow keys move.
    Q_INVOKABLE void moveSelection(int step);
    Q_INVOKABLE void scrollBy(int count) { setOffset(m_offset + count); }

signals:
    // A slot was highlighted; the screen shows its record.
    void barSelected(int slot);
    // Every change of the window changes the labels too; a new width may change them alone.
    void windowChanged();
    void labelsChanged();
    void plotWidthChanged();
    void colorsChanged();

private:
    void updateAxis();
    void keepInView(int slot);

    ChartBars m_bars;
    Scale m_scale = Scale::duration;
    QColor m_color;
    QColor m_highlightColor;
    QString m_axisTitle;
    qreal m_unit = 1;
    qreal m_axisMaximum = 1;
    qreal m_plotWidth = 0;
    int m_tickCount = 2;
    int m_offset = 0;
    int m_highlighted = -1;
};
