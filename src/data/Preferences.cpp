/*
 * Reads and writes the app's typed preferences over two stores: the shared suite and the standard
 * store. Every setter goes through `write`, which syncs right after setting, so a value is on disk
 * before the call returns. Where several values change together, they are set without syncing and
 * the last one is written through `write`, so a single sync covers them all. Readers turn unset
 * values into defaults: false, 0, none, the locale's currency, or 10,000 chart records.
 */
#include "Preferences.h"

#include "Localization.h"
#include "PreferenceStore.h"

#include <QLocale>

namespace {
PreferenceStore& suite() { return PreferenceStore::suite(); }
PreferenceStore& standard() { return PreferenceStore::standard(); }

// Writing and syncing together means a second program reading the suite sees the change
// immediately.
void write(PreferenceStore& store, const char* key, const QVariant& value)
{
    store.setValue(QLatin1String(key), value);
    store.sync();
}

bool flag(PreferenceStore& store, const char* key) { return store.boolValue(QLatin1String(key)); }
int number(PreferenceStore& store, const char* key) { return store.intValue(QLatin1String(key)); }
std::optional<QDateTime> date(PreferenceStore& store, const char* key)
{
    return store.dateValue(QLatin1String(key));
}

// An unset or zero value reads as `unlimitedChartRecords`: a stored 250 gives 250, and a stored 0
// gives 10000.
int chartRecords(const char* key)
{
    const int stored = number(suite(), key);
    return stored == 0 ? Preferences::unlimitedChartRecords : stored;
}

// The keys older versions kept in the standard store, in the order they are copied.
const char* const migratedKeys[] = {
    "isOnboardingShown", "userBirthDate", "NotificationPermissionRequested", "isPassCodeEnabled",
    "userCurrency", "summaryTitle", "firstDayOfTheWeek", "chartPeriodsMaxRecordsCount",
    "chartSpendingsMaxRecordsCount", "timeOfDayWhenHideQuoteOfTheDay",
    "theDayWhenTheFirstQuoteWasShown", "isFirstQuoteWasShown",
};
} // namespace

void Preferences::migrateToSharedSuite()
{
    // Runs at most once: the flag is written at the end even when no key was present, and nothing
    // happens while the suite is not usable.
    if (!suite().isUsable() || isUserDefaultsMigrationDone())
        return;
    // Only keys present in the standard store are copied, so a missing key keeps whatever the
    // suite already has; the final `write` syncs all the copies at once.
    for (const char* key : migratedKeys) {
        const QString name = QLatin1String(key);
        if (standard().contains(name))
            suite().setValue(name, standard().value(name));
    }
    write(suite(), "isUserDefaultsMigrationDone", true);
}

bool Preferences::isOnboardingShown() { return flag(suite(), "isOnboardingShown"); }
void Preferences::setOnboardingShown(bool value) { write(suite(), "isOnboardingShown", value); }
bool Preferences::isUserDefaultsMigrationDone() { return flag(suite(), "isUserDefaultsMigrationDone"); }

// A stored code always wins over the locale.
QString Preferences::userCurrency()
{
    if (const auto stored = suite().stringValue(QStringLiteral("userCurrency")))
        return *stored;
    // The system's region decides (LC_MONETARY, else the system locale), never the language
    // chosen in the app: switching it to German must not turn dollars into euros. Read once:
    // money texts ask on every tick.
    static const QString system = [] {
        const QString local = QLocale::system().currencySymbol(QLocale::CurrencyIsoCode);
        // A locale that gives no ISO code, such as the C locale, falls back to "USD".
        return local.isEmpty() ? QStringLiteral("USD") : local;
    }();
    return system;
}
void Preferences::setUserCurrency(const QString& code) { write(suite(), "userCurrency", code); }

int Preferences::firstDayOfTheWeek() { return number(suite(), "firstDayOfTheWeek"); }
void Preferences::setFirstDayOfTheWeek(int value) { write(suite(), "firstDayOfTheWeek", value); }

QString Preferences::summaryTitle()
{
    return suite().stringValue(QStringLiteral("summaryTitle"))
        .value_or(Localization::text("title.summary"));
}
void Preferences::setSummaryTitle(const QString& title) { write(suite(), "summaryTitle", title); }

// An unset value reads as the empty string.
QString Preferences::appLanguage() { return suite().stringValue(QStringLiteral("appLanguage")).value_or(QString()); }
void Preferences::setAppLanguage(const QString& code) { write(suite(), "appLanguage", code); }

bool Preferences::isPassCodeEnabled() { return flag(suite(), "isPassCodeEnabled"); }
void Preferences::setPassCodeEnabled(bool value) { write(suite(), "isPassCodeEnabled", value); }

std::optional<QDateTime> Preferences::userBirthDate() { return date(suite(), "userBirthDate"); }
void Preferences::setUserBirthDate(const std::optional<QDateTime>& value)
{
    if (value) {
        write(suite(), "userBirthDate", *value);
    } else {
        // Removing the key, rather than storing an empty date, lets `userBirthDate` read it back
        // as none.
        suite().remove(QStringLiteral("userBirthDate"));
        suite().sync();
    }
}

bool Preferences::notificationPermissionRequested()
{
    return flag(suite(), "NotificationPermissionRequested");
}
void Preferences::setNotificationPermissionRequested(bool value)
{
    write(suite(), "NotificationPermissionRequested", value);
}

bool Preferences::didUserDiscoverHabitOverviewScreen()
{
    return flag(suite(), "didUserDiscoverHabitOverviewScreen");
}
void Preferences::setDidUserDiscoverHabitOverviewScreen(bool value)
{
    write(suite(), "didUserDiscoverHabitOverviewScreen", value);
}

bool Preferences::isFirstQuoteWasShown() { return flag(suite(), "isFirstQuoteWasShown"); }
void Preferences::setFirstQuoteWasShown(bool value) { write(suite(), "isFirstQuoteWasShown", value); }

std::optional<QDateTime> Preferences::theDayWhenTheFirstQuoteWasShown()
{
    return date(suite(), "theDayWhenTheFirstQuoteWasShown");
}
void Preferences::setTheDayWhenTheFirstQuoteWasShown(const QDateTime& value)
{
    write(suite(), "theDayWhenTheFirstQuoteWasShown", value);
}

std::optional<QDateTime> Preferences::timeOfDayWhenHideQuoteOfTheDay()
{
    return date(suite(), "timeOfDayWhenHideQuoteOfTheDay");
}
void Preferences::setTimeOfDayWhenHideQuoteOfTheDay(const QDateTime& value)
{
    write(suite(), "timeOfDayWhenHideQuoteOfTheDay", value);
}

int Preferences::chartPeriodsMaxRecordsCount() { return chartRecords("chartPeriodsMaxRecordsCount"); }
void Preferences::setChartPeriodsMaxRecordsCount(int count)
{
    write(suite(), "chartPeriodsMaxRecordsCount", count);
}
int Preferences::chartSpendingsMaxRecordsCount()
{
    return chartRecords("chartSpendingsMaxRecordsCount");
}
void Preferences::setChartSpendingsMaxRecordsCount(int count)
{
    write(suite(), "chartSpendingsMaxRecordsCount", count);
}

// The launch counters and the rate-prompt flags live in the standard store, not the suite.
int Preferences::appOpenCount() { return number(standard(), "appOpenCount"); }
void Preferences::setAppOpenCount(int count) { write(standard(), "appOpenCount", count); }
std::optional<QDateTime> Preferences::firstLaunchDate() { return date(standard(), "firstLaunchDate"); }
void Preferences::setFirstLaunchDate(const QDateTime& value) { write(standard(), "firstLaunchDate", value); }
std::optional<QDateTime> Preferences::raterLaterDate() { return date(standard(), "raterLaterDate"); }
void Preferences::setRaterLaterDate(const QDateTime& value) { write(standard(), "raterLaterDate", value); }
bool Preferences::hasUserRatedApp() { return flag(standard(), "hasUserRatedApp"); }
void Preferences::setHasUserRatedApp(bool value) { write(standard(), "hasUserRatedApp", value); }
bool Preferences::hasUserDismissedForever() { return flag(standard(), "hasUserDismissedForever"); }
void Preferences::setHasUserDismissedForever(bool value)
{
    write(standard(), "hasUserDismissedForever", value);
}
bool Preferences::hasUserChoseLater() { return flag(standard(), "hasUserChoseLater"); }
void Preferences::setHasUserChoseLater(bool value) { write(standard(), "hasUserChoseLater", value); }

namespace {
const char* const windowKeys[] = {"windowX", "windowY", "windowWidth", "windowHeight"};
// Far beyond any desktop, near enough to zero that no sum of two overflows.
constexpr qlonglong windowCoordinateLimit = 1 << 20;
} // namespace

// All four values must parse as integers within ±1,048,576; a value such as 2,000,000, or a key
// that is missing, gives none for the whole frame.
std::optional<QRect> Preferences::windowGeometry()
{
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const qlonglong value = standard().value(QLatin1String(windowKeys[i])).toLongLong(&ok);
        if (!ok || value < -windowCoordinateLimit || value > windowCoordinateLimit)
            return std::nullopt;
        values[i] = int(value);
    }
    // QRect takes x, y, width and height in the same order as `windowKeys`.
    return QRect(values[0], values[1], values[2], values[3]);
}

bool Preferences::isWindowMaximized() { return flag(standard(), "windowMaximized"); }

// The four coordinates are set without syncing; writing the maximised flag through `write` then
// syncs all five together.
void Preferences::setWindowGeometry(const QRect& geometry, bool maximized)
{
    const int values[4] = {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
    for (int i = 0; i < 4; ++i)
        standard().setValue(QLatin1String(windowKeys[i]), values[i]);
    write(standard(), "windowMaximized", maximized);
}
