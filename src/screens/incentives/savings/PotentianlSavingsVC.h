/*
 * Declares the savings screen's state for QML: an optional spending type, the precomputed
 * projection strings, the to-date strings and the date picker it owns. The type, title and
 * projection properties notify through loaded, and the to-date ones through savingsToDateChanged,
 * so QML rereads each group only when its own signal fires.
 */
#pragma once

#include "HabitKinds.h"
#include "HabitViewController.h"

#include <QFont>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "DateWheelPicker.h"

// What a habit's daily cost comes to per week, month and year, and up to a date the user
// picks (a past date shows what that stretch cost, as a negative figure).
class PotentianlSavingsVC : public HabitViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(int spendingType READ spendingTypeValue WRITE setSpendingTypeValue NOTIFY loaded)
    Q_PROPERTY(bool figuresAttributed READ figuresAttributed NOTIFY loaded)
    Q_PROPERTY(QString titleImage READ titleImage NOTIFY loaded)
    Q_PROPERTY(QString spendingsWeeklyLabel READ spendingsWeeklyLabel NOTIFY loaded)
    Q_PROPERTY(QString spendingsMonthlyLabel READ spendingsMonthlyLabel NOTIFY loaded)
    Q_PROPERTY(QString spendingsYearlyLabel READ spendingsYearlyLabel NOTIFY loaded)
    Q_PROPERTY(QString savingsToDateSectionLabel READ savingsToDateSectionLabel NOTIFY savingsToDateChanged)
    Q_PROPERTY(QString savingsToDateLabel READ savingsToDateLabel NOTIFY savingsToDateChanged)
    Q_PROPERTY(QString savingsToDateText READ savingsToDateText NOTIFY savingsToDateChanged)
    Q_PROPERTY(DateWheelPicker* datePicker READ datePicker CONSTANT)

public:
    explicit PotentianlSavingsVC(QObject* parent = nullptr);

    // An unset type reads as -1 in QML.
    int spendingTypeValue() const { return m_spendingType ? int(*m_spendingType) : -1; }
    void setSpendingTypeValue(int raw);
    // A later change reaches only figures computed afterwards. The weekly, monthly and yearly
    // strings stay as they are until viewDidLoad runs again.
    void setSpendingType(SpendingType type) { m_spendingType = type; }
    // An unset optional never equals time, so it counts as not attributed.
    bool figuresAttributed() const { return m_spendingType == SpendingType::time; }

    QString titleImage() const;
    QString spendingsWeeklyLabel() const { return m_weekly; }
    QString spendingsMonthlyLabel() const { return m_monthly; }
    QString spendingsYearlyLabel() const { return m_yearly; }
    QString savingsToDateSectionLabel() const { return m_toDateSection; }
    QString savingsToDateLabel() const { return m_toDate; }
    QString savingsToDateText() const { return m_toDateText; }
    DateWheelPicker* datePicker() const { return m_datePicker; }

    void viewDidLoad() override;
    // The savings up to the date: whole calendar days from today, times the daily cost.
    void onDatePickerChange(const QDateTime& date);

signals:
    void loaded();
    void savingsToDateChanged();

private:
    QString amount(double value, bool attributed) const;

    // Unset until a caller or viewDidLoad picks one. While it is unset, onDatePickerChange changes
    // nothing.
    std::optional<SpendingType> m_spendingType;
    DateWheelPicker* m_datePicker;
    QString m_weekly, m_monthly, m_yearly, m_toDateSection, m_toDate, m_toDateText;
    // Fixed at construction: 12 px for the text parts of an attributed figure, 28 px for its
    // numbers.
    const QFont m_textFont;
    const QFont m_numbersFont;
};
