/*
 * Drives the abstinence charts screen, which owns two chart windows. viewDidLoad colours both
 * charts, connects their bar selection and picks the spending segment. viewWillAppear rebuilds
 * both charts from the habit. Each rebuild highlights the newest bar, and the barSelected
 * connection turns that slot's record into the detail texts, so labels always follow the latest
 * build. The records-options sheet stores a new limit in Preferences and rebuilds only the chart
 * it was opened from. All texts share the one labelsChanged signal.
 */
#include "ChartsAbstinenceVC.h"

#include "AlertController.h"
#include "BarChartWindow.h"
#include "DateFormats.h"
#include "DiaryEntry.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "HabitTiming.h"
#include "Haptics.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "Preferences.h"

#include <QDebug>
#include <QPointer>

namespace {
// Shown in every detail label that has no selected record to describe.
const QString noValue = QStringLiteral("-");

bool isStored(const DiaryEntry* entry)
{
    // A reset counts only if the pointer is set, the entry is alive and it is not marked deleted.
    return entry && entry->isAlive() && !entry->isDeleted();
}
} // namespace

// Both windows are children of this controller, so Qt deletes them along with it.
ChartsAbstinenceVC::ChartsAbstinenceVC(QObject* parent)
    : HabitViewController({}, parent),
      m_chartPeriods(new BarChartWindow(this)),
      m_chartSpendings(new BarChartWindow(this)),
      m_periodDuration(noValue), m_periodDates(noValue), m_spentValue(noValue), m_spentDate(noValue)
{
}

void ChartsAbstinenceVC::viewDidLoad()
{
    setTintColor(habitColor());
    if (habit())
        setTitle(habit()->name());
    setupChart(m_chartPeriods);
    setupChart(m_chartSpendings);
    // Segment 0 is money, 1 is time; time is chosen whenever money is not preferred, including
    // when there is no habit.
    m_segment = habit() && habit()->preferredSpendingType() == qint16(SpendingType::money) ? 0 : 1;
    emit labelsChanged();
}

void ChartsAbstinenceVC::setupChart(BarChartWindow* chart)
{
    chart->setColor(habitColor());
    // Capturing the chart lets one handler tell which window reported the slot.
    connect(chart, &BarChartWindow::barSelected, this,
            [this, chart](int slot) { chartValueSelected(chart, slot); });
}

void ChartsAbstinenceVC::viewWillAppear()
{
    // Records added while the screen was covered show at once.
    showPeriodsChart();
    showSpendingsChart();
}

void ChartsAbstinenceVC::showPeriodsChart()
{
    const Habit* current = habit();
    if (!current)
        return;
    // The periods are kept so the record index behind a bar can be looked up when that bar is
    // selected.
    m_periods = HabitTiming::abstinencePeriods(*current);
    m_chartPeriods->setColor(habitColor());
    m_chartPeriods->setBars(
        ChartBars::forPeriods(m_periods, Preferences::chartPeriodsMaxRecordsCount()),
        BarChartWindow::Scale::duration);
    // With no real bars the highlight slot is 0, an empty slot, so the details fall back to "-".
    m_chartPeriods->highlightSlot(m_chartPeriods->bars().highlightSlot());
}

void ChartsAbstinenceVC::showSpendingsChart()
{
    const Habit* current = habit();
    // Any segment value other than 0 or 1 leaves the spending chart as it was.
    if (!current || (m_segment != 0 && m_segment != 1))
        return;
    const auto kind = m_segment == 0 ? SpendingType::money : SpendingType::time;
    m_resets = HabitTiming::resetEntries(*current);
    m_chartSpendings->setColor(habitColor());
    m_chartSpendings->setBars(
        ChartBars::forSpendings(m_resets, kind, Preferences::chartSpendingsMaxRecordsCount()),
        kind == SpendingType::money ? BarChartWindow::Scale::money : BarChartWindow::Scale::duration);
    // The QML empty-state image reads these exact strings.
    m_emptyState = m_chartSpendings->hasBars() ? QStringLiteral("invisible") : QStringLiteral("visible");
    emit labelsChanged();
    m_chartSpendings->highlightSlot(m_chartSpendings->bars().highlightSlot());
}

void ChartsAbstinenceVC::onSementControllChange(int index)
{
    if (index == m_segment)
        return;
    Haptics::shared().play(Haptics::light);
    m_segment = index;
    // The old highlight and texts are cleared first, so nothing from the other kind stays on
    // screen while the chart rebuilds.
    m_chartSpendings->clearHighlight();
    m_spentValue = noValue;
    m_spentDate = noValue;
    emit labelsChanged();
    showSpendingsChart();
}

void ChartsAbstinenceVC::chartValueSelected(BarChartWindow* chart, int slot)
{
    // The record indexes the list captured at the last build, not the habit's current one.
    const qsizetype record = chart->bars().slotRecord(slot);
    if (chart == m_chartPeriods) {
        if (record < 0 || record >= m_periods.size()) {
            m_periodDuration = m_periodDates = noValue;
        } else {
            const AbstinencePeriod& period = m_periods.at(record);
            m_periodDuration = DurationFormatter::counterShort(period.length(), false);
            m_periodDates = DateFormats::numericRange(period.start, period.end);
        }
    } else if (chart == m_chartSpendings) {
        // For a list of pointers, value() gives nullptr out of range, which isStored then rejects.
        const DiaryEntry* entry = record >= 0 ? m_resets.value(record) : nullptr;
        if (!isStored(entry)) {
            m_spentValue = m_spentDate = noValue;
        } else if (m_segment == 0 || m_segment == 1) {
            m_spentValue = m_segment == 0 ? MoneyManager::currencyString(entry->spentMoney())
                                          : DurationFormatter::timeAmountFull(entry->spentTime());
            m_spentDate = DateFormats::string(entry->date(), DateFormats::Template::Numeric);
        }
    }
    emit labelsChanged();
}

void ChartsAbstinenceVC::onChartOptionsPressedPeriods()
{
    showRecordsOptions(m_chartPeriods);
}

void ChartsAbstinenceVC::onChartOptionsPressedSpendings()
{
    showRecordsOptions(m_chartSpendings);
}

void ChartsAbstinenceVC::showRecordsOptions(QObject* source)
{
    auto* sheet = new AlertController(Localization::text("statistic.chart.options.title"), QString(),
                                      AlertController::actionSheetStyle);
    QPointer<ChartsAbstinenceVC> screen(this);
    QPointer<QObject> tapped(source);
    for (int option = 0; option < int(std::size(recordOptions)); ++option) {
        // Every option but the last is titled with its number; the last is titled "all", though it
        // stores 10000.
        const QString title = option + 1 < int(std::size(recordOptions))
                                  ? QString::number(recordOptions[option])
                                  : Localization::text("statistic.chart.options.records.all");
        // The guarded pointers make the action do nothing if the screen or the chart is destroyed
        // before the user picks.
        sheet->addAction(title, AlertAction::defaultStyle, [screen, tapped, option] {
            if (screen && tapped)
                screen->setMaxRecords(option, tapped);
        });
    }
    sheet->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    sheet->setTintColor(habitColor());
    present(sheet);
}

void ChartsAbstinenceVC::setMaxRecords(int optionIndex, QObject* source)
{
    // Indices outside recordOptions are ignored.
    if (optionIndex < 0 || optionIndex >= int(std::size(recordOptions)))
        return;
    const int value = recordOptions[optionIndex];
    if (source == m_chartPeriods) {
        Preferences::setChartPeriodsMaxRecordsCount(value);
        showPeriodsChart();
    } else if (source == m_chartSpendings) {
        Preferences::setChartSpendingsMaxRecordsCount(value);
        showSpendingsChart();
    } else {
        QString description;
        QDebug(&description) << source;
        // qFatal ends the program, so a source that is neither chart stops execution here.
        qFatal("It's impossible to have another view than chart option buttons. %s", qPrintable(description));
    }
}
