/*
 * Builds what the share sheet receives: a rendered progress picture with a hairline frame, titled
 * with the habit's name, or the store page link. The link is used only when it is an absolute
 * http(s) address with a host. The address is a build-time setting unless a test override is set,
 * and an unusable one shows the generic error alert instead of a sheet.
 */
#include "ShareManager.h"

#include "AlertController.h"
#include "AlertDialog.h"
#include "Habit.h"
#include "Haptics.h"
#include "ImageHelpers.h"
#include "Localization.h"
#include "ShareImageItemSource.h"
#include "ShareProgressView.h"
#include "ShareSheet.h"

#include <QUrl>

#ifndef BREVANT_STORE_PAGE_URL
#define BREVANT_STORE_PAGE_URL ""
#endif

namespace {
std::optional<QString>& addressOverride()
{
    // A static local to this function; nullopt means the built-in address is used.
    static std::optional<QString> address;
    return address;
}
} // namespace

std::optional<QImage> ShareManager::progressPicture(const Habit& habit)
{
    ShareProgressView view;
    view.setup(habit);
    const QImage drawn = view.render();
    // A hairline frame, so a light picture keeps its edge on a light chat background.
    QColor separator(0x3C, 0x3C, 0x43);
    separator.setAlphaF(0.15);
    return ImageHelpers::bordered(ImageHelpers::rounded(drawn, 0), separator, 0, 1);
}

QString ShareManager::progressTitle(const Habit& habit)
{
    const QString name = habit.name().trimmed();
    // A name made only of whitespace counts as empty and gets the localized default.
    return name.isEmpty() ? Localization::text("share.title.progress.default") : habit.name();
}

AlertController* ShareManager::shareProgress(Habit* habit, ViewController* from)
{
    if (!habit || !from)
        return nullptr;
    const std::optional<QImage> picture = progressPicture(*habit);
    // A null picture means nothing was drawn, so no sheet opens and the caller gets null.
    if (!picture || picture->isNull())
        return nullptr;
    const ShareImageItemSource item(*picture, progressTitle(*habit));
    return ShareSheet::present(from, item, [](bool completed) {
        // The haptic plays only when the sheet reports a completed share.
        if (completed)
            Haptics::shared().play(Haptics::success);
    });
}

QString ShareManager::storePageAddress()
{
    return addressOverride().value_or(QStringLiteral(BREVANT_STORE_PAGE_URL));
}

std::optional<QUrl> ShareManager::storePageUrl()
{
    // StrictMode makes a malformed address invalid instead of repairing it, and the host and
    // scheme checks turn away relative addresses and any scheme but http and https.
    const QUrl url(storePageAddress(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return std::nullopt;
    return url;
}

void ShareManager::setStorePageAddressForTesting(const std::optional<QString>& address)
{
    addressOverride() = address;
}

AlertController* ShareManager::shareApp(ViewController* from)
{
    if (!from)
        return nullptr;
    const std::optional<QUrl> url = storePageUrl();
    if (!url)
        return AlertDialog::showGenericErrorIfFailed(from, false);
    return ShareSheet::present(from, *url, Localization::text("app.name"));
}
