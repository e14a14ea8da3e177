#pragma once

#include "ListViewController.h"

#include <QtQml/qqmlregistration.h>

class Habit;
class HabitListModel;
class QuoteCard;
class RaterCard;

// The habit list, the app's home: live habit cards newest first, the quote of the day above
// them and the rate card below, the long-press menu of a card and the toolbar.
class MainVC : public ListViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QObject* quoteCard READ quoteCardObject CONSTANT)
    Q_PROPERTY(QObject* raterCard READ raterCardObject CONSTANT)
    Q_PROPERTY(bool pulseHint READ pulseHint NOTIFY contentChanged)

public:
    explicit MainVC(QObject* parent = nullptr);
    ~MainVC() override;

    HabitListModel* habits() const;
    QuoteCard* quoteCard() const { return m_quoteCard; }
    QObject* quoteCardObject() const;
    RaterCard* raterCard() const { return m_raterCard; }
    QObject* raterCardObject() const;
    bool pulseHint() const;

    void viewDidLoad() override;
    // Back from a habit or the settings: the hint pulse may have ended, the title changed.
    void viewWillAppear() override;
    void prepare(const Segue& segue) override;

    Q_INVOKABLE void selectRow(int row);
    // The long-press menu of a card: diary entry, share, the habit's settings.
    Q_INVOKABLE void openDiaryEntry(int row);
    Q_INVOKABLE void shareHabit(int row);
    Q_INVOKABLE void openHabitSettings(int row);

    // Opens the creation wizard, full screen (the toolbar's + and the empty list's button).
    Q_INVOKABLE void onCreateHabitButtonPressed();
    void onEditHabitsButtonPressed();
    void onSettingsButtonPressed();

    int selectedRow() const { return m_selectedRow; }
    QList<Habit*> habitsInOrder() const;
    static constexpr const char* habitTabsSegue = "toMainTabBarController";
    static constexpr const char* habitCreationIdentifier = "toNavControllerHabitCreation";

protected:
    // Title, empty state and quote follow whether there are habits.
    void listDidChange() override;

private:
    Habit* habitAt(int row) const;
    void makeToolbar();

    QuoteCard* m_quoteCard = nullptr;
    RaterCard* m_raterCard = nullptr;
    int m_selectedRow = -1;
};
