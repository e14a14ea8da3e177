#pragma once

#include "RaterContent.h"
#include "ViewController.h"

#include <optional>

#include <QtQml/qqmlregistration.h>

class HabitListModel;
class Habit;

// The habit list, the app's home: live habit cards, the quote of the day above them, the
// long-press menu of a card and the toolbar.
class MainVC : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QObject* habits READ habitsObject CONSTANT)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY contentChanged)
    Q_PROPERTY(bool isQuoteOfTheDayVisible READ isQuoteOfTheDayVisible NOTIFY contentChanged)
    Q_PROPERTY(QString quoteText READ quoteText NOTIFY contentChanged)
    Q_PROPERTY(QString quoteAuthor READ quoteAuthor NOTIFY contentChanged)
    Q_PROPERTY(bool pulseHint READ pulseHint NOTIFY contentChanged)
    Q_PROPERTY(bool isRaterCardVisible READ isRaterCardVisible NOTIFY raterChanged)
    Q_PROPERTY(bool raterSecondAttempt READ raterSecondAttempt NOTIFY raterChanged)
    Q_PROPERTY(QString raterIcon READ raterIcon NOTIFY raterChanged)
    Q_PROPERTY(QColor raterColor READ raterColor NOTIFY raterChanged)
    Q_PROPERTY(QString raterMoneyText READ raterMoneyText NOTIFY raterChanged)
    Q_PROPERTY(QString raterTimeText READ raterTimeText NOTIFY raterChanged)

public:
    explicit MainVC(QObject* parent = nullptr);
    ~MainVC() override;

    HabitListModel* habits() const { return m_habits; }
    QObject* habitsObject() const;
    bool isEmpty() const;
    bool isQuoteOfTheDayVisible() const { return m_quoteVisible; }
    QString quoteText() const { return m_quote.first; }
    QString quoteAuthor() const { return m_quote.second; }
    bool pulseHint() const;

    void viewDidLoad() override;
    void prepare(const Segue& segue) override;

    bool isRaterCardVisible() const { return m_raterVisible; }
    bool raterSecondAttempt() const;
    QString raterIcon() const { return m_rater ? m_rater->habitIcon : QString(); }
    QColor raterColor() const { return m_rater ? m_rater->habitColor : QColor(); }
    // Empty when that saving is not positive.
    QString raterMoneyText() const;
    QString raterTimeText() const;
    // The card's three answers; each hides the card.
    Q_INVOKABLE void onRate();
    Q_INVOKABLE void onLater();
    Q_INVOKABLE void onDismissForever();

    Q_INVOKABLE void selectRow(int row);
    Q_INVOKABLE void quoteCloseButtonPressed();
    Q_INVOKABLE void updateQuoteStateWhenEnterForeground();
    // The long-press menu of a card: diary entry, share, the habit's settings.
    Q_INVOKABLE void openDiaryEntry(int row);
    Q_INVOKABLE void shareHabit(int row);
    Q_INVOKABLE void openHabitSettings(int row);

    void onCreateHabitButtonPressed();
    void onEditHabitsButtonPressed();
    void onSettingsButtonPressed();

    int selectedRow() const { return m_selectedRow; }

    // The habit the rate card speaks of: at least a day without it, the most money saved (or
    // time, or the longest abstinence); ties go to the habit higher in the list.
    Habit* raterCardHabit() const;
    std::optional<RaterContent> raterContent() const;
    static constexpr const char* habitTabsSegue = "toMainTabBarController";

signals:
    void contentChanged();
    void raterChanged();

private:
    // Title, empty state and quote follow whether there are habits.
    void refreshSections();
    Habit* habitAt(int row) const;

    HabitListModel* m_habits = nullptr;
    bool m_quoteVisible = false;
    std::pair<QString, QString> m_quote;
    int m_selectedRow = -1;
    bool m_raterVisible = false;
    std::optional<RaterContent> m_rater;

    void hideRaterCard();
};
