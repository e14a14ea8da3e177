/*
 * Builds the bar model for one chart from abstinence periods or resets. Each factory keeps the
 * newest records, appends one real bar per kept record at consecutive x values, then calls finish.
 * Only finish pads the list to ten bars and fills the per-slot value and record tables, so
 * slotValue, slotRecord and maximum read nothing until it has run.
 */
#include "ChartBars.h"

#include "DiaryEntry.h"

#include <algorithm>
#include <utility>

namespace {
// The first index of the newest `maxRecords` of `count` records; 0 or less means all.
qsizetype newestFrom(qsizetype count, int maxRecords)
{
    // With 25 records and a limit of 10 this gives 15, so the last 10 are kept; with 5 records it
    // gives 0.
    return maxRecords > 0 ? std::max<qsizetype>(0, count - maxRecords) : 0;
}
} // namespace

ChartBars ChartBars::forPeriods(const QList<AbstinencePeriod>& periods, int maxRecords)
{
    ChartBars chart;
    const qsizetype from = newestFrom(periods.size(), maxRecords);
    chart.m_bars.reserve(std::max<qsizetype>(periods.size() - from, minimumBars));
    for (qsizetype i = from; i < periods.size(); ++i)
        chart.append(periods.at(i).length(), i);
    chart.finish();
    return chart;
}

ChartBars ChartBars::forSpendings(const QList<DiaryEntry*>& resets, SpendingType kind, int maxRecords)
{
    ChartBars chart;
    const qsizetype from = newestFrom(resets.size(), maxRecords);
    chart.m_bars.reserve(std::max<qsizetype>(resets.size() - from, minimumBars));
    for (qsizetype i = from; i < resets.size(); ++i) {
        const DiaryEntry* entry = resets.at(i);
        const double spent = kind == SpendingType::money ? entry->spentMoney() : entry->spentTime();
        // Skipped resets leave no gap in x, because append numbers bars by the real count, but
        // their record indices do skip.
        if (spent > 0)
            chart.append(spent, i);
    }
    chart.finish();
    return chart;
}

void ChartBars::append(double y, qsizetype record)
{
    m_bars.append({int(m_realCount), y, record});
    ++m_realCount;
}

void ChartBars::finish()
{
    // With 3 real bars, fillers take x = 2 to 8, giving 9 slots. With none, they take x = -1 to 8,
    // so firstX is -1.
    for (int x = highlightX(); m_bars.size() < minimumBars; ++x)
        m_bars.append({x, 0, -1});
    int lastX = 0;
    m_firstX = 0;
    for (const Bar& bar : std::as_const(m_bars)) {
        m_firstX = std::min(m_firstX, bar.x);
        lastX = std::max(lastX, bar.x);
    }
    m_slotValues.fill(0, lastX - m_firstX + 1);
    m_slotRecords.fill(-1, m_slotValues.size());
    // Real bars win their slot: a filler sharing the newest bar's x adds nothing to see.
    for (const Bar& bar : std::as_const(m_bars)) {
        if (bar.isFiller())
            continue;
        m_slotValues[slotOfX(bar.x)] = bar.y;
        m_slotRecords[slotOfX(bar.x)] = bar.record;
    }
}

double ChartBars::maximum(int fromSlot, int toSlot) const
{
    fromSlot = std::max(0, fromSlot);
    toSlot = std::min(slotCount(), toSlot);
    if (fromSlot >= toSlot)
        return 0;
    // The range is clamped to the slot tables, and an empty or inverted range gives 0.
    return *std::max_element(m_slotValues.cbegin() + fromSlot, m_slotValues.cbegin() + toSlot);
}
