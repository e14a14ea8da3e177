/*
 * Declares the goal entity. GoalValues holds a goal's stored values, including its owning habit
 * and that habit's id. Goal exposes the values through setters that go through assign, so an equal
 * value is ignored and a real change is reported before it is written.
 */
#pragma once

#include "ChildEntity.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct GoalValues {
    Habit* habit = nullptr;
    QUuid habitId;
    QString name;
    double duration = 0;
    QString hexColor;
    bool isPersonal = false;
    bool isForceCurrent = false;
};

// A step of a habit's goal ladder: how long to abstain, with its name and colour.
class Goal final : public ChildEntity<Goal, GoalValues> {
public:
    static constexpr EntityKind kind = EntityKind::Goal;

    QString name() const { return m_v.name; }
    void setName(const QString& value) { assign(m_v.name, value); }
    double duration() const { return m_v.duration; }
    void setDuration(double value) { assign(m_v.duration, value); }
    QString hexColor() const { return m_v.hexColor; }
    void setHexColor(const QString& value) { assign(m_v.hexColor, value); }
    bool isPersonal() const { return m_v.isPersonal; }
    void setPersonal(bool value) { assign(m_v.isPersonal, value); }
    bool isForceCurrent() const { return m_v.isForceCurrent; }
    void setForceCurrent(bool value) { assign(m_v.isForceCurrent, value); }


    static QList<const char*> columns();

protected:
    void bindRow(SqliteStatement& s) const override;
    void readRow(const SqliteStatement& s) override;

private:
    friend class ObjectContext;
    // Private, with ObjectContext as a friend, so outside Goal itself only the context can build a
    // goal; the context indexes it by id as it creates it.
    Goal(ObjectContext* context, const QUuid& id) : ChildEntity(kind, context, id) {}
};
