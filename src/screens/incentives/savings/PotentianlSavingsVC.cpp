/*
 * Turns a habit's daily cost, in money or in time, into weekly, monthly and yearly projections and
 * a figure up to the date on the picker. viewDidLoad settles the spending type, falling back to
 * the habit's stored one, fills the three projections, emits loaded, then computes the figure for
 * today. Each later wheel change recomputes only the to-date strings and emits
 * savingsToDateChanged. Time figures also come in a two-font form; money figures never do.
 */
#include "PotentianlSavingsVC.h"

#include "AttributedText.h"
#include "Clock.h"
#include "CrashReporter.h"
#include "DateWheelPicker.h"
#include "DurationFormatter.h"
#include "Habit.h"
#include "Localization.h"
#include "MoneyManager.h"
#include "StoredSpendingType.h"

namespace {
// Both label fonts share family and weight; only the pixel size differs, 12 for text and 28 for
// numbers.
QFont figureFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}
} // namespace

PotentianlSavingsVC::PotentianlSavingsVC(QObject* parent)
    : HabitViewController({}, parent),
      m_datePicker(new DateWheelPicker(Clock::now().toLocalTime(), false, {}, this)),
      m_textFont(figureFont(12)),
      m_numbersFont(figureFont(28))
{
    // The picker's value is read when the signal fires. Before a habit and a spending type exist,
    // onDatePickerChange returns and leaves the labels alone.
    connect(m_datePicker, &DateWheelPicker::valueChanged, this,
            [this] { onDatePickerChange(m_datePicker->value()); });
}

void PotentianlSavingsVC::setSpendingTypeValue(int raw)
{
    // A raw value StoredSpendingType rejects leaves the current type as it was, possibly still
    // unset.
    if (StoredSpendingType::isValid(raw))
        m_spendingType = SpendingType(raw);
}

QString PotentianlSavingsVC::titleImage() const
{
    return m_spendingType == SpendingType::time ? QStringLiteral("screen-title-potential-savings-time")
                                                : QStringLiteral("screen-title-potential-savings-money");
}

QString PotentianlSavingsVC::amount(double value, bool attributed) const
{
    // Money is a plain currency string whichever form is asked for; only a time amount can be
    // split across the two fonts.
    if (m_spendingType != SpendingType::time)
        return MoneyManager::currencyString(value);
    const QString text = DurationFormatter::counterShort(value, false);
    return attributed ? AttributedText::attributed(text, m_textFont, m_numbersFont) : text;
}

void PotentianlSavingsVC::viewDidLoad()
{
    Habit* current = habit();
    if (!current)
        return;
    if (!m_spendingType) {
        // Opened without a kind: the habit's own choice rather than a stopped app.
        CrashReporter::log(QStringLiteral("PotentianlSavingsVC opened without a spending type"));
        m_spendingType = StoredSpendingType::of(*current);
    }
    setBackButtonTitle(Localization::text("tab.title.incentives"));
    const bool time = m_spendingType == SpendingType::time;
    setTitle(Localization::text(time ? "segment.label.time" : "segment.label.money"));
    const double daily = time ? current->dailySpentTime() : current->dailySpentMoney();
    // Months count as 30 days and years as 365, so a daily cost of 2 gives 14, 60 and 730.
    const auto projection = [&](double days) {
        return time ? DurationFormatter::timeAmountShort(daily * days)
                    : MoneyManager::currencyString(daily * days);
    };
    m_weekly = projection(7);
    m_monthly = projection(30);
    m_yearly = projection(365);
    emit loaded();
    // Today as the target gives zero days, so the first to-date figure is zero until the user
    // turns the wheels.
    onDatePickerChange(Clock::now());
}

void PotentianlSavingsVC::onDatePickerChange(const QDateTime& date)
{
    Habit* current = habit();
    if (!current || !m_spendingType)
        return;
    // Calendar days, so the picked day counts whole whatever the hour (the wheels give its start).
    const qint64 days = Clock::now().toLocalTime().date().daysTo(date.toLocalTime().date());
    const bool time = m_spendingType == SpendingType::time;
    if (days >= 0)
        m_toDateSection = Localization::text("title.section.savings.todate");
    else
        m_toDateSection = Localization::text(time ? "title.section.savings.past.time"
                                                  : "title.section.savings.past.money");
    // Example: a date three days back with a daily cost of 4 gives days -3 and value -12, shown
    // under the past-section title.
    double value = (time ? current->dailySpentTime() : current->dailySpentMoney()) * double(days);
    if (value == 0)
        value = 0; // no "-0" for a past day of a habit that cost nothing
    // The attributed form feeds savingsToDateLabel and the plain one savingsToDateText.
    m_toDate = amount(value, true);
    m_toDateText = amount(value, false);
    emit savingsToDateChanged();
}
