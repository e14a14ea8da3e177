#include "StoredSpendingType.h"

#include "CrashReporter.h"
#include "Habit.h"

#include <QSet>

SpendingType StoredSpendingType::of(const Habit& habit)
{
    const int raw = habit.preferredSpendingType();
    if (isValid(raw))
        return SpendingType(raw);
    static QSet<QUuid> reported;
    if (!reported.contains(habit.id())) {
        reported.insert(habit.id());
        CrashReporter::log(QStringLiteral("Damaged habit %1: unknown spending type %2, read as money")
                               .arg(habit.id().toString(QUuid::WithoutBraces))
                               .arg(raw));
    }
    return SpendingType::money;
}
