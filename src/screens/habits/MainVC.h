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

private:
    // Title, empty state and quote follow whether there are habits.
    void refreshSections();
    Habit* habitAt(int row) const;

    HabitListModel* m_habits = nullptr;
    bool m_quoteVisible = false;
    std::pair<QString, QString> m_quote;
    int m_selectedRow = -1;
};
