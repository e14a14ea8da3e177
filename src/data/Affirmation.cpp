/*
 * Reads and writes affirmations. It fetches a habit's affirmations in position order, picks a
 * position for a new one, and maps an affirmation to and from a row whose columns follow
 * columns().
 */
#include "Affirmation.h"

#include "CoreDataStack.h"
#include "Fetch.h"
#include "ObjectContext.h"

QList<Affirmation*> Affirmation::fetchAffirmations(Habit* habit)
{
    if (!Fetch::available(CoreDataStack::shared().context(), kind,
                          QStringLiteral("Error fetching affirmations ")))
        return {};
    // A null habit gives an empty list.
    return habit ? Fetch::byPosition(habit->affirmations(), true) : QList<Affirmation*>();
}

qint16 Affirmation::nextAffirmationPosition()
{
    ObjectContext& context = CoreDataStack::shared().context();
    if (!Fetch::availableQuietly(context, kind))
        return 1;
    return Fetch::nextPosition(context.all<Affirmation>());
}

QList<const char*> Affirmation::columns()
{
    return {"id", "habit", "habitId", "text", "position"};
}

// Binding counts from 1 and reading counts from 0, so text is parameter 4 here and column 3 in
// readRow.
void Affirmation::bindRow(SqliteStatement& s) const
{
    bindIdentity(s);
    s.bind(4, m_v.text);
    s.bind(5, int(m_v.position));
}

void Affirmation::readRow(const SqliteStatement& s)
{
    readIdentity(s);
    m_v.text = s.text(3);
    m_v.position = qint16(s.integer(4));
}
