/*
 * Declares the reason entity: a child of a habit that holds a text and a position for ordering,
 * with static queries built on its kind.
 */
#pragma once

#include "ChildEntity.h"

#include <memory>

class ResultsController;

#include <QDateTime>
#include <QList>
#include <QString>

// The stored fields of a reason; the `habit` pointer sits beside `habitId`.
struct ReasonValues {
    Habit* habit = nullptr;
    QUuid habitId;
    QString text;
    qint16 position = 0;
};

// One of the user's reasons for quitting a habit.
class Reason final : public ChildEntity<Reason, ReasonValues> {
public:
    // The `insert<T>`, `existing<T>` and `all<T>` templates in ObjectContext find reasons through
    // this kind.
    static constexpr EntityKind kind = EntityKind::Reason;

    QString text() const { return m_v.text; }
    void setText(const QString& value) { assign(m_v.text, value); }
    qint16 position() const { return m_v.position; }
    void setPosition(qint16 value) { assign(m_v.position, value); }

    static QList<Reason*> fetchReasons(Habit* habit);
    static std::unique_ptr<ResultsController> reasonsResultsController(Habit* habit);
    static Reason* getReason(const QUuid& id);
    static qint16 countReasons(Habit* habit);

    static QList<const char*> columns();

protected:
    void bindRow(SqliteStatement& s) const override;
    void readRow(const SqliteStatement& s) override;

private:
    friend class ObjectContext;
    // Only ObjectContext, a friend, constructs a reason; callers go through the context's
    // `insert`.
    Reason(ObjectContext* context, const QUuid& id) : ChildEntity(kind, context, id) {}
};
