#pragma once

#include "HabitViewController.h"
#include "MotivationHeaderDelegate.h"
#include "ResultsListModel.h"

#include <QDateTime>
#include <QPointer>

class Habit;
class MotivationTabHeader;
class Reason;

// A habit's motivation tab: the age counter header and the user's numbered reasons for
// quitting, following the store; the reasons open in their editor.
class TabMotivationVC : public HabitViewController, public MotivationHeaderDelegate {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QObject* model READ modelObject NOTIFY modelChanged)
    Q_PROPERTY(MotivationTabHeader* header READ header CONSTANT)
    Q_PROPERTY(bool showEmptyView READ showEmptyView NOTIFY showEmptyViewChanged)

public:
    explicit TabMotivationVC(QObject* parent = nullptr);
    ~TabMotivationVC() override;

    // The reasons, position ascending; none until the habit arrives.
    ResultsListModel* fetchedResultController() const { return m_model; }
    QObject* modelObject() const;
    MotivationTabHeader* header() const { return m_header; }
    bool showEmptyView() const { return m_showEmptyView; }

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    // Sets the header up again (the age counter restarts) and the empty area.
    void reloadData();

    // A row tap: the reason opens in its editor.
    Q_INVOKABLE void selectRow(int row);

    void showBirthDatePicker() override;
    void addReason() override;
    void reorderReasons() override;

    // Where the birth-date wheels open: the stored birth date, else 18 years before today.
    static QDateTime birthDatePickerValue();

signals:
    void modelChanged();
    void showEmptyViewChanged();

protected:
    void habitDidChange() override;

private:
    void makeResultsController();
    void dropResultsController();
    void objectDidChange(int type);
    void updateEmptyView();
    void openEditor(const QString& intention, Reason* reason);

    MotivationTabHeader* m_header;
    QPointer<ResultsListModel> m_model;
    Habit* m_modelHabit = nullptr;
    bool m_showEmptyView = true;
};
