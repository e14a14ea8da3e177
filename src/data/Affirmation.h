/*
 * Declares the affirmation entity, whose values live in AffirmationValues and are read and changed
 * through accessors; only ObjectContext can construct one.
 */
#pragma once

#include "ChildEntity.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct AffirmationValues {
    Habit* habit = nullptr;
    QUuid habitId;
    QString text;
    qint16 position = 0;
};

// A short positive statement shown on a habit's overview.
class Affirmation final : public ChildEntity<Affirmation, AffirmationValues> {
public:
    static constexpr EntityKind kind = EntityKind::Affirmation;

    QString text() const { return m_v.text; }
    void setText(const QString& value) { assign(m_v.text, value); }
    qint16 position() const { return m_v.position; }
    void setPosition(qint16 value) { assign(m_v.position, value); }

    static QList<Affirmation*> fetchAffirmations(Habit* habit);
    // Counts the affirmations of every habit.
    static qint16 nextAffirmationPosition();

    // Column names in row order; bindRow and readRow use the same positions.
    static QList<const char*> columns();

protected:
    void bindRow(SqliteStatement& s) const override;
    void readRow(const SqliteStatement& s) override;

private:
    friend class ObjectContext;
    // Private, so only ObjectContext, the friend above, creates affirmations.
    Affirmation(ObjectContext* context, const QUuid& id) : ChildEntity(kind, context, id) {}
};
