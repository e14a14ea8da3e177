#include "RateManager.h"

#include "AppLinks.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "Habit.h"
#include "ObjectContext.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "ShareManager.h"
#include "StoreReview.h"
#include "UrlOpener.h"

namespace {
void setOrRemove(const char* key, const std::optional<QDateTime>& date)
{
    PreferenceStore& standard = PreferenceStore::standard();
    if (date)
        standard.setValue(QLatin1String(key), *date);
    else
        standard.remove(QLatin1String(key));
    standard.sync();
}
} // namespace

std::optional<QDateTime> RateManager::firstLaunchDate()
{
    return Preferences::firstLaunchDate();
}

void RateManager::setFirstLaunchDate(const std::optional<QDateTime>& date)
{
    setOrRemove("firstLaunchDate", date);
}

std::optional<QDateTime> RateManager::raterLaterDate()
{
    return Preferences::raterLaterDate();
}

void RateManager::setRaterLaterDate(const std::optional<QDateTime>& date)
{
    setOrRemove("raterLaterDate", date);
}

bool RateManager::shouldShowRater()
{
    if (Preferences::hasUserRatedApp() || Preferences::hasUserDismissedForever())
        return false;
    // A store that cannot be read has no habits to speak of: no card.
    ObjectContext& context = CoreDataStack::shared().context();
    Error error;
    if (!context.canFetch(&error) || context.objects(EntityKind::Habit).empty())
        return false;
    // Calendar days in local time, so a daylight-saving change moves nothing.
    const QDateTime now = Clock::now().toLocalTime();
    const auto later = raterLaterDate();
    if (Preferences::hasUserChoseLater() && later)
        return *later < now.addDays(-7);
    const auto first = firstLaunchDate();
    return Preferences::appOpenCount() > 4 || (first && *first < now.addDays(-3));
}

void RateManager::rate()
{
    Preferences::setHasUserRatedApp(true);
    StoreReview::requestReview();
    // The app's page in the desktop's software centre, where reviews are written; a desktop
    // without one gets the store page in the browser.
    if (UrlOpener::open(QUrl(QString::fromLatin1(AppLinks::softwareCentrePage))))
        return;
    if (const std::optional<QUrl> page = ShareManager::storePageUrl())
        UrlOpener::open(*page);
}
