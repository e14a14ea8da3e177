#pragma once

#include "EditorViewController.h"

#include <QDateTime>
#include <QUuid>

class DiaryEntry;

// The diary entry editor: records a relapse, writes a note, or changes an existing entry
// (its date, its note, whether it is a reset and what the relapse cost).
class DiaryEntryVC : public EditorViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    // "reset", "create" or "edit"; set by the presenter before the editor opens.
    Q_PROPERTY(QString intention READ intention WRITE setIntention NOTIFY entryChanged)
    // The new entry's date (reset and create); the entry to change (edit).
    Q_PROPERTY(QDateTime entryDate READ entryDate WRITE setEntryDate NOTIFY entryChanged)
    Q_PROPERTY(QUuid entryId READ entryId WRITE setEntryId NOTIFY entryChanged)
    Q_PROPERTY(QString buttonDateTitle READ buttonDateTitle NOTIFY entryChanged)
    Q_PROPERTY(QString buttonSpentTitle READ buttonSpentTitle NOTIFY entryChanged)
    Q_PROPERTY(QString note READ note NOTIFY entryChanged)
    Q_PROPERTY(bool isReset READ isReset NOTIFY entryChanged)
    Q_PROPERTY(int spendingType READ spendingType NOTIFY entryChanged)

public:
    enum class Intention { none, reset, create, edit };

    explicit DiaryEntryVC(QObject* parent = nullptr);

    QString intention() const;
    void setIntention(const QString& intention);
    QDateTime entryDate() const { return m_entryDate; }
    void setEntryDate(const QDateTime& date);
    QUuid entryId() const { return m_entryId; }
    void setEntryId(const QUuid& id);
    DiaryEntry* diaryEntry() const { return m_entry; }

    QString buttonDateTitle() const;
    QString buttonSpentTitle() const;
    QString note() const { return m_note; }
    bool isReset() const { return m_isReset; }
    int spendingType() const { return m_segment; }
    QDateTime date() const { return m_date; }
    double spentMoney() const { return m_spentMoney; }
    double spentTime() const { return m_spentTime; }
    // The bounds of the entry date: the habit's creation-time last use, and now.
    QDateTime earliestDate() const;

    void viewDidLoad() override;

    Q_INVOKABLE void onSaveButtonPressed() { save(); }
    Q_INVOKABLE void onCancelButtonPressed() { cancel(); }
    Q_INVOKABLE void onDateButtonPressed();
    Q_INVOKABLE void onResetTimerSwithced(bool on);
    Q_INVOKABLE void onSpendingTypeChange(int segment);
    Q_INVOKABLE void onSpentButtonPressed();
    Q_INVOKABLE void textViewDidChange(const QString& text);
    // The note differs from the one the editor opened with.
    bool hasTypedChanges() const override { return m_note != m_openedNote; }

    static constexpr int money = 0;
    static constexpr int time = 1;

signals:
    void entryChanged();
    // The spending views came or went: the view scrolls to them or back to the top.
    void resetViewsShown(bool shown);

protected:
    bool applyChanges() override;
    void didSave() override;

private:
    void setupData();
    void updateUI();
    void setDate(const QDateTime& date);
    QDateTime clampedDate(const QDateTime& date) const;

    Intention m_intention = Intention::none;
    QDateTime m_entryDate;
    QUuid m_entryId;
    DiaryEntry* m_entry = nullptr;
    // What the fields hold: written into the entry on save, so a failed save that rolled the
    // context back loses nothing the user typed, and a save of the context made meanwhile
    // stores nothing unfinished.
    QDateTime m_date;
    QString m_note;
    QString m_openedNote;
    bool m_isReset = false;
    double m_spentMoney = 0;
    double m_spentTime = 0;
    int m_segment = money;
    bool m_wasReset = false;
    bool m_resetsChanged = false;
    QList<QUuid> m_deletedGoals;
};
