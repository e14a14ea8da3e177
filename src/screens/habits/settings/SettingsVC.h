#pragma once

#include "ViewController.h"

#include <functional>

#include "TableContents.h"

// The app's settings, from the habit list's toolbar: first weekday, currency, the list's
// title, language, goal notifications, privacy lock, the developer's page, sharing the app
// and feedback. Each change is stored at once and the rows are built again.
class SettingsVC : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(TableContents* contents READ contents CONSTANT)

public:
    // Whether the device owner's password can be checked; the lock is turned on only then.
    using PolicyCheck = std::function<bool()>;
    // Offers the app's page to share, over the given screen.
    using ShareApp = std::function<void(ViewController*)>;
    // The app wires the real ones; until then the lock counts as available and sharing
    // does nothing.
    static void setCanEvaluatePolicy(PolicyCheck check);
    static void setShareApp(ShareApp share);

    explicit SettingsVC(QObject* parent = nullptr);

    TableContents* contents() const { return m_contents; }

    void viewDidLoad() override;
    void buildRows();

    // The weekday row's text for a stored value; a damaged value is read as Sunday and logged.
    static QString weekdayText(int storedValue);
    // A choice, in the language sheet and as the row's value: each language by its own name.
    static QString languageChoiceName(const QString& code);

    void openWeekdaySheet();
    void openCurrencySheet();
    void openTitleDialog();
    void openLanguageSheet();
    void setNotificationsEnabled(bool enabled);
    void setPrivacyLockEnabled(bool enabled);
    void openSocialMediaPage();
    void exportData();
    void restoreData();
    void shareApp();
    void sendFeedback();

private:
    QColor tint() const;

    TableContents* m_contents;
};
