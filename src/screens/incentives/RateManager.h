#pragma once

#include <QDateTime>

#include <optional>

// When the habit list asks the user to rate the app, and the rating itself.
class RateManager {
public:
    static std::optional<QDateTime> firstLaunchDate();
    static void setFirstLaunchDate(const std::optional<QDateTime>& date);
    static std::optional<QDateTime> raterLaterDate();
    static void setRaterLaterDate(const std::optional<QDateTime>& date);

    // Never after rating or "don't ask again", never without habits; a week after "later";
    // otherwise from the fifth launch or the fourth day on.
    static bool shouldShowRater();
    // Remembers the rating and asks the store for a review.
    static void rate();
};
