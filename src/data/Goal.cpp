/*
 * Maps a goal to and from its table row in the order given by columns(): bindRow fills parameters
 * from 4 on after the identity, and readRow reads zero-based columns from 3 on.
 */
#include "Goal.h"




QList<const char*> Goal::columns()
{
    return {"id", "habit", "habitId", "name", "duration", "hexColor", "isPersonal", "isForceCurrent"};
}

void Goal::bindRow(SqliteStatement& s) const
{
    bindIdentity(s);
    s.bind(4, m_v.name);
    s.bind(5, m_v.duration);
    s.bind(6, m_v.hexColor);
    s.bind(7, m_v.isPersonal);
    s.bind(8, m_v.isForceCurrent);
}

void Goal::readRow(const SqliteStatement& s)
{
    readIdentity(s);
    m_v.name = s.text(3);
    m_v.duration = s.real(4);
    m_v.hexColor = s.text(5);
    m_v.isPersonal = s.boolean(6);
    m_v.isForceCurrent = s.boolean(7);
}
