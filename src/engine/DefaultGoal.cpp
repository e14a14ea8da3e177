/*
 * Holds the fixed ladder of default goal durations, each with the unit it is named in and a color.
 * name turns one step into text in the current language through DurationFormatter.
 */
#include "DefaultGoal.h"

#include "Clock.h"

using Unit = DurationFormatter::Unit;

const std::array<DefaultGoal, DefaultGoal::count>& DefaultGoal::ladder()
{
    // From coral red through violet and blue to teal.
    static constexpr std::array<DefaultGoal, count> steps = {{
        {86400, Unit::Day, "FC5C65"},         {172800, Unit::Day, "FA5472"},
        {259200, Unit::Day, "F54E80"},        {345600, Unit::Day, "ED4A8D"},
        {432000, Unit::Day, "E34A9B"},        {518400, Unit::Day, "D64BA7"},
        {604800, Unit::Week, "C74FB3"},       {864000, Unit::Day, "B454BE"},
        {1209600, Unit::Week, "9E59C7"},      {1814400, Unit::Week, "855ECE"},
        {2629800, Unit::Month, "6563D3"},     {3024000, Unit::Week, "3867D6"},
        {3628800, Unit::Week, "0070DB"},      {4320000, Unit::Day, "0078DF"},
        {5260000, Unit::Month, "0080E0"},     {6048000, Unit::Week, "0087E0"},
        {7889238, Unit::Month, "008EDF"},     {8640000, Unit::Day, "009AD8"},
        {10519200, Unit::Month, "009FD4"},    {13149000, Unit::Month, "00A4CE"},
        {17280000, Unit::Day, "00A9C8"},      {18408600, Unit::Month, "00ADC2"},
        {21038400, Unit::Month, "00B1BC"},    {21600000, Unit::Day, "00B5B6"},
        {23668200, Unit::Month, "0FB9B1"},    {25920000, Unit::Day, "00BAAD"},
        {26298000, Unit::Month, "00BBA9"},    {28927800, Unit::Month, "00BCA4"},
        {31557600, Unit::Year, "00BD9E"},     {34560000, Unit::Day, "00BD98"},
        {39447000, Unit::Month, "00BE92"},    {43200000, Unit::Day, "00BE8B"},
        {60480000, Unit::Day, "00BF84"},      {63115200, Unit::Year, "00BF7C"},
        {86400000, Unit::Day, "0CBF74"},      {94672800, Unit::Year, "20BF6B"},
        {126230400, Unit::Year, "00BA79"},    {157788000, Unit::Year, "00B585"},
        {172800000, Unit::Day, "00B090"},     {189345600, Unit::Year, "00AA99"},
        {220903200, Unit::Year, "00A4A0"},    {252460800, Unit::Year, "009DA5"},
        {259200000, Unit::Day, "0096A8"},     {284018400, Unit::Year, "0081A3"},
        {315576000, Unit::Year, "4B6584"},
    }};
    return steps;
}

QString DefaultGoal::name(int step)
{
    // step must be between 0 and count - 1; it is used as an index without a check.
    const DefaultGoal& goal = ladder()[size_t(step)];
    double seconds = goal.duration;
    const QDateTime now = Clock::now();
    // Steps 10 and 28 are the month (2629800 s) and year (31557600 s) entries. Their seconds are
    // replaced by the span from now to one calendar month plus two days, or one year plus five
    // days, later. The extra days put the end just past the calendar boundary, so goalStepName
    // counts one whole unit and rounds to it, giving "1 Month" or "1 Year".
    if (step == 10)
        seconds = double(now.secsTo(now.addMonths(1).addDays(2)));
    else if (step == 28)
        seconds = double(now.secsTo(now.addYears(1).addDays(5)));
    // Every other step is named from its stored seconds, rounded in nameUnit: 864000 s in days
    // gives 10 days.
    return DurationFormatter::goalStepName(seconds, goal.nameUnit);
}
