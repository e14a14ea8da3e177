/*
 * Builds the page list once at construction, hands it to QML with its texts looked up when the
 * model is read, and tracks the current page. The one button steps forward, and on the last page
 * runs onComplete once, then dismisses the screen if it was presented over another.
 */
#include "OnboardingView.h"

#include "Haptics.h"
#include "Localization.h"

#include <QVariantMap>

namespace {
// The pages in the order they are shown.
QList<OnboardingPage> makePages()
{
    // Each row is image name, title key and description key; the shown order is not the numbering
    // in the names.
    const char* const table[][3] = {
        {"onboarding-page-1", "onboarding.screen1.title", "onboarding.screen1.description"},
        {"onboarding-page-4", "onboarding.screen4.title", "onboarding.screen4.description"},
        {"onboarding-page-3", "onboarding.screen3.title", "onboarding.screen3.description"},
        {"onboarding-page-2", "onboarding.screen2.title", "onboarding.screen2.description"},
    };
    QList<OnboardingPage> pages;
    for (const auto& row : table)
        pages.append({QUuid::createUuid(), QLatin1String(row[0]), QLatin1String(row[1]),
                      QLatin1String(row[2])});
    return pages;
}
} // namespace

OnboardingView::OnboardingView(std::function<void()> complete, QObject* parent)
    : ViewController(QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Motivation/OnboardingView.qml")), parent),
      onComplete(std::move(complete)), m_pages(makePages())
{
}

QVariantList OnboardingView::pageModel() const
{
    QVariantList model;
    for (const OnboardingPage& page : m_pages)
        model.append(QVariantMap{{QStringLiteral("imageName"), page.imageName},
                                 {QStringLiteral("title"), Localization::text(page.titleKey)},
                                 {QStringLiteral("description"), Localization::text(page.descriptionKey)}});
    return model;
}

void OnboardingView::setCurrentPage(int page)
{
    // The same page again emits nothing; a page outside the range is dropped.
    if (page == m_currentPage || page < 0 || page >= pageCount())
        return;
    m_currentPage = page;
    emit currentPageChanged();
}

QString OnboardingView::buttonTitle() const
{
    // The title is upper-cased after the lookup, whatever the language.
    return Localization::text(isLastPage() ? "button.getstarted" : "button.next").toUpper();
}

void OnboardingView::onButtonPressed()
{
    if (!isLastPage()) {
        Haptics::shared().play(Haptics::light);
        // Not the last page, so the next index is within range and setCurrentPage accepts it.
        setCurrentPage(m_currentPage + 1);
        return;
    }
    // A second press while the habit list fades in completes nothing more.
    if (m_completed)
        return;
    // Set before the callback runs, so a press that arrives during it also returns early.
    m_completed = true;
    Haptics::shared().play(Haptics::success);
    // An empty callback is skipped; the flag is set all the same.
    if (onComplete)
        onComplete();
    // Presented over another screen it goes away; as the window's root the scene replaced it.
    if (presentingViewController())
        dismiss();
}
