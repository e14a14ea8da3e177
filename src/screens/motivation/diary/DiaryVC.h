#pragma once

#include "HabitViewController.h"

#include <QDateTime>

class DiaryEntry;
class DiaryEntryCell;
class ResultsListModel;

// A habit's diary: every entry, or the entries of one day, newest first; a row opens its
// entry, the toolbar's + writes a new one, and a row can be deleted (a relapse after asking).
class DiaryVC : public HabitViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    // "showAll" or "showByDate"; set by the presenter before the list opens.
    Q_PROPERTY(QString intention READ intention WRITE setIntention NOTIFY intentionChanged)
    Q_PROPERTY(QDateTime dateForEntries READ dateForEntries WRITE setDateForEntries NOTIFY intentionChanged)
    Q_PROPERTY(QObject* model READ modelObject NOTIFY modelChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY contentChanged)

public:
    enum class Intention { none, showAll, showByDate };

    explicit DiaryVC(QObject* parent = nullptr);

    QString intention() const;
    void setIntention(const QString& intention);
    QDateTime dateForEntries() const { return m_dateForEntries; }
    void setDateForEntries(const QDateTime& date);
    QObject* modelObject() const;
    ResultsListModel* model() const { return m_model; }
    bool isEmpty() const;
    QList<DiaryEntry*> diaryEntries() const;
    DiaryEntryCell* cellAt(int row) const;

    void viewDidLoad() override;
    void loadEntries();

    Q_INVOKABLE void onAddButtonPressed();
    // A tap: the entry in the editor.
    Q_INVOKABLE void didSelectRow(int row);
    // Swipe or context menu: a note goes at once, a relapse after a confirmation (it moves
    // the counter back).
    Q_INVOKABLE void deleteRow(int row);

    // The date of a new entry on the shown day: that day at the current hour and minute.
    static QDateTime newEntryDate(const QDateTime& day);

signals:
    void intentionChanged();
    void modelChanged();
    void contentChanged();

protected:
    void habitDidChange() override;

private:
    void presentEditor(const QString& intention, const QDateTime& date, const QUuid& entryId);
    void deleteEntry(DiaryEntry* entry);
    void configureCells();

    Intention m_intention = Intention::none;
    QDateTime m_dateForEntries;
    ResultsListModel* m_model = nullptr;
};
