#pragma once

#include "AbstinencePeriod.h"
#include "HabitKinds.h"

#include <QList>

class DiaryEntry;

// The bars one abstinence chart is given, apart from drawing: the real bars from x = 0, the
// zero-height fillers that pad a short history to ten bars, the slots (each x from the first
// to the last) the bars stand in, and the bar the chart highlights when it appears.
class ChartBars {
public:
    // A short history is padded to this many bars.
    static constexpr int minimumBars = 10;

    struct Bar {
        int x = 0;
        double y = 0;
        // The index of the bar's record in the list it was built from; -1 for a filler.
        qsizetype record = -1;
        bool isFiller() const { return record < 0; }
        friend bool operator==(const Bar&, const Bar&) = default;
    };

    // One bar per period among the newest `maxRecords`, its height the period's length.
    static ChartBars forPeriods(const QList<AbstinencePeriod>& periods, int maxRecords);
    // One bar per reset among the newest `maxRecords` that cost something of `kind`, its
    // height that cost; resets that cost nothing of that kind get no bar.
    static ChartBars forSpendings(const QList<DiaryEntry*>& resets, SpendingType kind, int maxRecords);

    // A real bar at the next x.
    void append(double y, qsizetype record);
    // Pads with fillers to `minimumBars`, the first one sharing its x with the newest real bar
    // (x = -1 without any), and lays out the slots.
    void finish();

    // Real bars first, then fillers, as the chart is given them.
    const QList<Bar>& bars() const { return m_bars; }
    qsizetype realCount() const { return m_realCount; }
    // The x the chart highlights on appearance: the newest real bar's, -1 without one.
    int highlightX() const { return int(m_realCount) - 1; }

    // Slots, left to right: slot i stands at x = firstX() + i and shows the real bar there,
    // or nothing when only a filler stands there.
    int firstX() const { return m_firstX; }
    int slotCount() const { return int(m_slotValues.size()); }
    double slotValue(int slot) const { return m_slotValues.value(slot); }
    // The record shown in a slot; -1 for an empty slot or one outside the chart.
    qsizetype slotRecord(int slot) const { return m_slotRecords.value(slot, -1); }
    int slotOfX(int x) const { return x - m_firstX; }
    // The slot of the highlight on appearance: the newest real bar, never a filler beside it.
    int highlightSlot() const { return slotOfX(highlightX()); }
    double maximum(int fromSlot, int toSlot) const;

private:
    QList<Bar> m_bars;
    QList<double> m_slotValues;
    QList<qsizetype> m_slotRecords;
    qsizetype m_realCount = 0;
    int m_firstX = 0;
};
