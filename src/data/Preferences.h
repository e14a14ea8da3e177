#pragma once

#include <QDateTime>
#include <QRect>
#include <QString>

#include <optional>

// Every preference the app keeps, typed, with its store and default; no screen spells a key.
// User settings and flags live in the suite shared with the widget; launch counters and the
// rate-prompt bookkeeping stay in the standard store.
class Preferences {
public:
    // Copies the older keys from the standard store into the suite, once per installation.
    static void migrateToSharedSuite();

    static bool isOnboardingShown();
    static void setOnboardingShown(bool value);
    static bool isUserDefaultsMigrationDone();

    // The chosen currency code; else the locale's; else "USD".
    static QString userCurrency();
    static void setUserCurrency(const QString& code);
    // 0 (never set), 1 = Sunday, 2 = Monday.
    static int firstDayOfTheWeek();
    static void setFirstDayOfTheWeek(int value);
    // The habit list's title; the localised "title.summary" until the user sets one.
    static QString summaryTitle();
    static void setSummaryTitle(const QString& title);
    // The language the app speaks: "" follows the system, else a language code ("en", "de").
    static QString appLanguage();
    static void setAppLanguage(const QString& code);
    static bool isPassCodeEnabled();
    static void setPassCodeEnabled(bool value);
    static std::optional<QDateTime> userBirthDate();
    // None removes the date.
    static void setUserBirthDate(const std::optional<QDateTime>& date);
    static bool notificationPermissionRequested();
    static void setNotificationPermissionRequested(bool value);
    static bool didUserDiscoverHabitOverviewScreen();
    static void setDidUserDiscoverHabitOverviewScreen(bool value);
    static bool isFirstQuoteWasShown();
    static void setFirstQuoteWasShown(bool value);
    static std::optional<QDateTime> theDayWhenTheFirstQuoteWasShown();
    static void setTheDayWhenTheFirstQuoteWasShown(const QDateTime& date);
    static std::optional<QDateTime> timeOfDayWhenHideQuoteOfTheDay();
    static void setTimeOfDayWhenHideQuoteOfTheDay(const QDateTime& date);
    // The chart sizes; 0 (never set) reads as 10,000 records.
    static int chartPeriodsMaxRecordsCount();
    static void setChartPeriodsMaxRecordsCount(int count);
    static int chartSpendingsMaxRecordsCount();
    static void setChartSpendingsMaxRecordsCount(int count);

    static int appOpenCount();
    static void setAppOpenCount(int count);
    static std::optional<QDateTime> firstLaunchDate();
    static void setFirstLaunchDate(const QDateTime& date);
    static std::optional<QDateTime> raterLaterDate();
    static void setRaterLaterDate(const QDateTime& date);
    static bool hasUserRatedApp();
    static void setHasUserRatedApp(bool value);
    static bool hasUserDismissedForever();
    static void setHasUserDismissedForever(bool value);
    static bool hasUserChoseLater();
    static void setHasUserChoseLater(bool value);

    // The main window as it was left, in the standard store: its frame when not maximised
    // (none until it was saved, or when what is stored is not four whole numbers in reach of a
    // screen) and whether it was maximised.
    static std::optional<QRect> windowGeometry();
    static bool isWindowMaximized();
    static void setWindowGeometry(const QRect& geometry, bool maximized);

    static constexpr int unlimitedChartRecords = 10000;
};
