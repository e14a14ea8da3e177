/*
 * Describes each predefined habit kind in one table and derives a template's localised name, icon
 * name, spending type and reason texts from it. The table is indexed by the integer value of
 * Predefined, so its rows must stay in that enum's order, and predefinedCount sets its size. The
 * constructor reads the table through the static helpers and sets the last-use date to the current
 * time; templates() builds one per kind.
 */
#include "HabitTemplate.h"

#include "Clock.h"
#include "Localization.h"

#include <array>

namespace {
// reasonCount is how many numbered reason keys exist under reasonGroup; each row with a null group
// has a count of zero, so that group is never read.
struct Kind {
    const char* slug;          // names the keys and the icon
    SpendingType spending;
    const char* reasonGroup;   // the reasons it shares, or none
    int reasonCount;
};

// In the order of Predefined.
constexpr Kind kinds[predefinedCount] = {
    {"default", SpendingType::money, nullptr, 0},
    {"alcohol", SpendingType::money, "alcohol", 3},
    {"smoking", SpendingType::money, "smoking", 3},
    {"drugs", SpendingType::money, "drugs", 3},
    {"pills", SpendingType::money, "drugs", 3},
    {"porn", SpendingType::time, "porn", 3},
    {"weed", SpendingType::money, "weed", 3},
    {"procrastination", SpendingType::time, "procrastination", 3},
    {"games", SpendingType::time, "games", 3},
    {"gambling", SpendingType::money, "gambling", 2},
    {"tv", SpendingType::time, "tv", 3},
    {"shopping", SpendingType::money, "shopping", 2},
    {"facebook", SpendingType::time, "socialnetworks", 3},
    {"twitter", SpendingType::time, "socialnetworks", 3},
    {"instagram", SpendingType::time, "socialnetworks", 3},
    {"reddit", SpendingType::time, "socialnetworks", 3},
    {"youtube", SpendingType::time, "socialnetworks", 3},
    {"fastfood", SpendingType::money, "fastfood", 2},
    {"sugar", SpendingType::money, "sugar", 3},
    {"overeating", SpendingType::money, "overeating", 2},
    {"meat", SpendingType::money, "meat", 2},
    {"soda", SpendingType::money, "soda", 2},
    {"coffee", SpendingType::money, "coffee", 2},
    {"cursing", SpendingType::time, nullptr, 0},
    {"lie", SpendingType::time, "lie", 2},
    {"quarrel", SpendingType::time, nullptr, 0},
};

// Keys built once and kept, since qtTrId needs the bytes to outlive the lookup.
const QByteArray& nameKeyBytes(Predefined kind)
{
    // Built on first use, one key per table row, e.g. "habit.name.alcohol"; the custom row uses
    // the slug "default".
    static const auto keys = [] {
        std::array<QByteArray, predefinedCount> result;
        for (int i = 0; i < predefinedCount; ++i)
            result[i] = QByteArray("habit.name.") + kinds[i].slug;
        return result;
    }();
    return keys[int(kind)];
}
} // namespace

// The name and reasons are localised here, so a template built before a locale change keeps the
// old texts.
HabitTemplate::HabitTemplate(Predefined kind)
    : predefinedHabit(kind),
      name(Localization::text(nameKey(kind))),
      icon(iconName(kind)),
      preferredSpendingType(spendingType(kind)),
      lastUsedDate(Clock::now())
{
    for (const QString& key : reasonKeys(kind))
        reasons << Localization::text(key);
}

std::vector<std::shared_ptr<HabitTemplate>> HabitTemplate::templates()
{
    std::vector<std::shared_ptr<HabitTemplate>> result;
    // Predefined(i) relies on the enum values running from 0 to predefinedCount - 1 in order,
    // custom at 0.
    for (int i = 0; i < predefinedCount; ++i)
        result.push_back(std::make_shared<HabitTemplate>(Predefined(i)));
    return result;
}

const char* HabitTemplate::nameKey(Predefined kind)
{
    // Points into the function-local static array, so the pointer stays valid for the rest of the
    // program.
    return nameKeyBytes(kind).constData();
}

QString HabitTemplate::iconName(Predefined kind)
{
    // E.g. "habit-smoking"; custom gives "habit-default".
    return QStringLiteral("habit-") + QLatin1String(kinds[int(kind)].slug);
}

SpendingType HabitTemplate::spendingType(Predefined kind)
{
    return kinds[int(kind)].spending;
}

QStringList HabitTemplate::reasonKeys(Predefined kind)
{
    const Kind& k = kinds[int(kind)];
    QStringList keys;
    // Kinds may share a group: pills yields habit.reason.drugs.1 to .3, as drugs does; cursing,
    // with a count of zero, yields an empty list.
    for (int i = 1; i <= k.reasonCount; ++i)
        keys << QStringLiteral("habit.reason.%1.%2").arg(QLatin1String(k.reasonGroup)).arg(i);
    return keys;
}
