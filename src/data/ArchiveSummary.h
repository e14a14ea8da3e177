#pragma once

#include "ObjectId.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantMap>

#include <array>

// What a body of data holds, as far as a restore shows and needs it: the habits by name in
// the list's order, how many records of each kind, and (from an export file) its preferences.
struct ArchiveSummary {
    int formatVersion = 0;
    QDateTime exportedAt;
    QStringList habitNames;
    std::array<int, entityKindCount> counts{};
    QVariantMap preferences;
};
