/*
 * Edits the pending list in memory, by identifier and by fire date. Nothing here touches the file:
 * NotificationWorker applies these inside NotificationStateFile::update.
 */
#include "NotificationState.h"

#include <algorithm>

void NotificationState::add(const NotificationRequest& request)
{
    // Every entry with the identifier goes, so duplicates collapse into the new one, which moves
    // to the end of the list.
    pending.removeIf(
        [&](const NotificationRequest& r) { return r.identifier == request.identifier; });
    pending << request;
}

bool NotificationState::restore(const NotificationRequest& request)
{
    if (contains(request.identifier))
        return false;
    pending << request;
    return true;
}

qsizetype NotificationState::remove(const QStringList& identifiers)
{
    // Returns how many went; unknown identifiers count nothing.
    return pending.removeIf(
        [&](const NotificationRequest& r) { return identifiers.contains(r.identifier); });
}

bool NotificationState::contains(const QString& identifier) const
{
    return std::any_of(pending.cbegin(), pending.cend(),
                       [&](const NotificationRequest& r) { return r.identifier == identifier; });
}

QList<NotificationRequest> NotificationState::takeDue(const QDateTime& now)
{
    QList<NotificationRequest> due;
    pending.removeIf([&](const NotificationRequest& r) {
        // A fire date equal to now counts as due. Example: now 9:00 with A at 9:00, B at 8:00 and
        // C at 10:00 takes [B, A]; C stays and is what nextFireDate returns.
        if (r.fireDate > now)
            return false;
        due << r;
        return true;
    });
    // Stable, so requests with equal dates keep their list order.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.fireDate < b.fireDate; });
    return due;
}

bool NotificationState::hasDue(const QDateTime& now) const
{
    return std::any_of(pending.cbegin(), pending.cend(),
                       [&](const NotificationRequest& r) { return r.fireDate <= now; });
}

std::optional<QDateTime> NotificationState::nextFireDate(const QDateTime& now) const
{
    std::optional<QDateTime> next;
    for (const NotificationRequest& request : pending)
        if (request.fireDate > now && (!next || request.fireDate < *next))
            next = request.fireDate;
    return next;
}
