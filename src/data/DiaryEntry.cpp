/*
 * Reads a habit's diary entries from the shared context, newest first, after checking that the
 * context can fetch them. It also maps an entry's values to and from its table row.
 */
#include "DiaryEntry.h"

#include "CoreDataStack.h"
#include "Fetch.h"
#include "ObjectContext.h"

namespace {
const QString fetchFailure = QStringLiteral("Error fetching diary entries ");

QList<DiaryEntry*> newestFirst(const std::vector<DiaryEntry*>& entries)
{
    // Entries with the same date fall back to id order, so the list is stable.
    return Fetch::sorted(entries, [](const DiaryEntry* entry) { return entry->date(); }, true);
}
} // namespace

QList<DiaryEntry*> DiaryEntry::fetchDiaryEntries(Habit* habit)
{
    if (!Fetch::available(CoreDataStack::shared().context(), kind, fetchFailure))
        return {};
    // A null habit gives an empty list, but only after the availability check has run and
    // reported.
    return habit ? newestFirst(habit->diaryEntries()) : QList<DiaryEntry*>();
}

QList<DiaryEntry*> DiaryEntry::fetchDiaryEntries(Habit* habit, const QDateTime& day)
{
    if (!Fetch::available(CoreDataStack::shared().context(), kind, fetchFailure) || !habit)
        return {};
    // The day runs from local midnight to the next local midnight, end excluded, so an entry at
    // that second midnight belongs to the following day.
    const QDate localDay = day.toLocalTime().date();
    const QDateTime start = localDay.startOfDay();
    const QDateTime end = localDay.addDays(1).startOfDay();
    return newestFirst(Fetch::filtered(habit->diaryEntries(), [&](const DiaryEntry* entry) {
        return entry->date() >= start && entry->date() < end;
    }));
}

DiaryEntry* DiaryEntry::getDiaryEntry(const QUuid& id)
{
    ObjectContext& context = CoreDataStack::shared().context();
    if (!Fetch::available(context, kind, QStringLiteral("Error getting diary entry ")))
        return nullptr;
    return context.existing<DiaryEntry>(id);
}

QList<const char*> DiaryEntry::columns()
{
    return {"id", "habit", "habitId", "date", "note", "isReset", "spentMoney", "spentTime"};
}

void DiaryEntry::bindRow(SqliteStatement& s) const
{
    // Positions 1 to 3 are left to bindIdentity; binding is 1-based while readRow's columns are
    // 0-based, so date is 4 here and 3 there.
    bindIdentity(s);
    s.bind(4, m_v.date);
    s.bind(5, m_v.note);
    s.bind(6, m_v.isReset);
    s.bind(7, m_v.spentMoney);
    s.bind(8, m_v.spentTime);
}

void DiaryEntry::readRow(const SqliteStatement& s)
{
    readIdentity(s);
    m_v.date = s.date(3);
    m_v.note = s.text(4);
    m_v.isReset = s.boolean(5);
    m_v.spentMoney = s.real(6);
    m_v.spentTime = s.real(7);
}
