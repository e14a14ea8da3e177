#pragma once

#include "ArchiveProblem.h"

#include <QString>

class SqliteDatabase;

// How much an export file may hold: far beyond what anyone writes into the app's fields and
// notes, so that a foreign or hostile file cannot make every later start slow or the app huge.
// Checked in SQL, before any of it is read into memory.
class ArchiveLimits {
public:
    static constexpr int maxTextLength = 10000;       // characters in one name, note or text
    static constexpr int maxSettingBytes = 64 * 1024; // bytes in one setting's key, type or value
    static constexpr int maxSettingCount = 1000;      // settings (and file details) in the file
    static constexpr int maxHabitCount = 1000;
    static constexpr qint64 maxRecordCount = 1000000; // records of every kind together
    static constexpr qint64 maxTotalText = 50000000;  // characters of text in all records

    struct Finding {
        ArchiveProblem problem = ArchiveProblem::none;
        QString detail; // the table and column, or the setting's key
    };
    // The first limit the file at `db` passes, if any (its entity tables checked to be ours).
    static Finding check(SqliteDatabase& db);
    // The limit a finding is about, as the user reads it ("10,000").
    static QString limitText(ArchiveProblem problem, const QString& detail);
};
