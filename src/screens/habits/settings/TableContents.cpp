/*
 * Keeps a settings screen's sections in two forms: TableRow structs with their closures for C++
 * callers, and a QVariantList of plain maps for the view. setSections rebuilds both together. The
 * view reports taps and flips by section and row index, while activate and flip find a row by key
 * and take the same paths. Each path first asks LockState whether a user action is allowed.
 */
#include "TableContents.h"

#include "LockState.h"

#include <QVariantMap>

TableContents::TableContents(QObject* parent) : QObject(parent) {}

// The maps carry no closures, because the view only reads data and calls back by index. An invalid
// icon colour becomes transparent, so the view always receives a colour.
void TableContents::setSections(const QList<TableSection>& sections)
{
    m_sections = sections;
    m_variant.clear();
    for (const TableSection& section : sections) {
        QVariantList rows;
        for (const TableRow& row : section.rows)
            rows.append(QVariantMap{{QStringLiteral("key"), row.key},
                                    {QStringLiteral("title"), row.title},
                                    {QStringLiteral("detail"), row.detail},
                                    {QStringLiteral("spokenDetail"), row.spokenDetail},
                                    {QStringLiteral("icon"), row.icon},
                                    {QStringLiteral("iconColor"), row.iconColor.isValid() ? row.iconColor : QColor(Qt::transparent)},
                                    {QStringLiteral("isSwitch"), row.isSwitch},
                                    {QStringLiteral("value"), row.value}});
        m_variant.append(QVariantMap{{QStringLiteral("title"), section.title},
                                     {QStringLiteral("footer"), section.footer},
                                     {QStringLiteral("rows"), rows}});
    }
    emit contentsChanged();
}

// Returns null for any index outside the sections or the rows, so the callers need only one check.
const TableRow* TableContents::rowAt(int section, int row) const
{
    if (section < 0 || section >= m_sections.size())
        return nullptr;
    const QList<TableRow>& rows = m_sections[section].rows;
    return row >= 0 && row < rows.size() ? &rows[row] : nullptr;
}

// With duplicate keys, the first match in section order wins.
const TableRow* TableContents::row(const QString& key) const
{
    for (const TableSection& section : m_sections)
        for (const TableRow& row : section.rows)
            if (row.key == key)
                return &row;
    return nullptr;
}

void TableContents::selectRow(int section, int row)
{
    const TableRow* found = rowAt(section, row);
    // A tap the lock refuses is dropped with no sign to the view.
    if (!found || !LockState::allowsUserAction("choosing a setting"))
        return;
    // A copy: the action may rebuild the sections it came from.
    const std::function<void()> action = found->action;
    if (action)
        action();
}

void TableContents::setSwitch(int section, int row, bool value)
{
    const TableRow* found = rowAt(section, row);
    // A navigation row, or an index out of range, ignores a flip.
    if (!found || !found->isSwitch)
        return;
    if (!LockState::allowsUserAction("switching a setting")) {
        // The switch that asked goes back to the stored state.
        emit contentsChanged();
        return;
    }
    const std::function<void(bool)> change = found->onChange;
    if (change)
        change(value);
}

// Returns true once the key is found, even when the lock blocked the tap or the row has no action.
// The first row with that key is the one used.
bool TableContents::activate(const QString& key)
{
    for (int s = 0; s < m_sections.size(); ++s)
        for (int r = 0; r < m_sections[s].rows.size(); ++r)
            if (m_sections[s].rows[r].key == key) {
                selectRow(s, r);
                return true;
            }
    return false;
}

// Returns true for a found key even when that row is not a switch and setSwitch ignores it.
bool TableContents::flip(const QString& key, bool value)
{
    for (int s = 0; s < m_sections.size(); ++s)
        for (int r = 0; r < m_sections[s].rows.size(); ++r)
            if (m_sections[s].rows[r].key == key) {
                setSwitch(s, r, value);
                return true;
            }
    return false;
}
