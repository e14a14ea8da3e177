/*
 * Declares a habit's diary entry, its values held in DiaryEntryValues, with fetches by habit, by
 * day and by id, and the row mapping in the order columns() gives.
 */
#pragma once

#include "ChildEntity.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Both the owning habit and its id are kept; columns() names them "habit" and "habitId", after
// "id".
struct DiaryEntryValues {
    Habit* habit = nullptr;
    QUuid habitId;
    QDateTime date;
    QString note;
    bool isReset = false;
    double spentMoney = 0;
    double spentTime = 0;
};

// A dated diary note of a habit; a reset entry records a relapse.
class DiaryEntry final : public ChildEntity<DiaryEntry, DiaryEntryValues> {
public:
    // The kind that Fetch::available checks and the base class is given.
    static constexpr EntityKind kind = EntityKind::DiaryEntry;

    QDateTime date() const { return m_v.date; }
    void setDate(const QDateTime& value) { assign(m_v.date, value); }
    QString note() const { return m_v.note; }
    void setNote(const QString& value) { assign(m_v.note, value); }
    bool isReset() const { return m_v.isReset; }
    void setReset(bool value) { assign(m_v.isReset, value); }
    double spentMoney() const { return m_v.spentMoney; }
    void setSpentMoney(double value) { assign(m_v.spentMoney, value); }
    double spentTime() const { return m_v.spentTime; }
    void setSpentTime(double value) { assign(m_v.spentTime, value); }

    static QList<DiaryEntry*> fetchDiaryEntries(Habit* habit);
    // The entries of the calendar day (local time) that contains `day`.
    static QList<DiaryEntry*> fetchDiaryEntries(Habit* habit, const QDateTime& day);
    static DiaryEntry* getDiaryEntry(const QUuid& id);

    static QList<const char*> columns();

protected:
    void bindRow(SqliteStatement& s) const override;
    void readRow(const SqliteStatement& s) override;

private:
    friend class ObjectContext;
    // Private, so only ObjectContext, the friend, creates entries.
    DiaryEntry(ObjectContext* context, const QUuid& id) : ChildEntity(kind, context, id) {}
};
