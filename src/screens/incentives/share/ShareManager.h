#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

#include <optional>

class AlertController;
class Habit;
class ViewController;

// Shares a habit's progress as a picture, and the app's store page, through the app's share
// sheet; the habit list, the overview and the app settings call it.
class ShareManager {
public:
    // The sheet shown, or none when no picture could be drawn.
    static AlertController* shareProgress(Habit* habit, ViewController* from);
    // The sheet with the store page, or the generic error alert when the address is not a
    // web address.
    static AlertController* shareApp(ViewController* from);

    // The framed picture; none when it could not be drawn.
    static std::optional<QImage> progressPicture(const Habit& habit);
    // The habit's name, or "My Progress" for a habit without one.
    static QString progressTitle(const Habit& habit);

    // The store page: a build setting, also named as the homepage in the AppStream data.
    static QString storePageAddress();
    // The address as a link; none unless it is a complete http(s) address.
    static std::optional<QUrl> storePageUrl();
    // Tests try other addresses; none returns to the built-in one.
    static void setStorePageAddressForTesting(const std::optional<QString>& address);
};
