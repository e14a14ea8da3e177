#pragma once

#include "OnboardingPage.h"
#include "ViewController.h"

#include <QList>
#include <QVariantList>

#include <functional>

// The introduction shown before the habit list on the first launch: four pages to swipe or
// step through, and a button that moves on and, on the last page, completes it.
class OnboardingView : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the scene")
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    // Each page as { imageName, title, description }, the texts in the current language.
    Q_PROPERTY(QVariantList pageModel READ pageModel CONSTANT)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY currentPageChanged)

public:
    explicit OnboardingView(std::function<void()> onComplete = {}, QObject* parent = nullptr);

    std::function<void()> onComplete;

    QList<OnboardingPage> pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    QVariantList pageModel() const;
    int currentPage() const { return m_currentPage; }
    // Swiping or a page dot; out-of-range pages are ignored.
    void setCurrentPage(int page);
    bool isLastPage() const { return m_currentPage + 1 >= pageCount(); }
    QString buttonTitle() const;

    // Next page, or on the last one: completes the onboarding.
    Q_INVOKABLE void onButtonPressed();
    bool isCompleted() const { return m_completed; }

signals:
    void currentPageChanged();

private:
    QList<OnboardingPage> m_pages;
    int m_currentPage = 0;
    bool m_completed = false;
};
