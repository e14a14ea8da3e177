#pragma once

#include <cstdint>

// The export file: an SQLite database holding a copy of the store (its tables exactly as the
// store has them, at the store's schema version in PRAGMA user_version) plus two tables of its
// own. PRAGMA application_id marks the file as ours; `BrevantArchive` says which version of
// this layout it follows, and `BrevantPreferences` holds the user's preferences.
namespace ArchiveFormat {
// "BRVT": files of any other application id are not ours.
constexpr std::int32_t applicationId = 0x42525654;
// Version 1: the tables below. Files of a newer version are refused; older ones are read.
constexpr int version = 1;
constexpr const char* suffix = "brevant";

// BrevantArchive(key TEXT PRIMARY KEY, value): "formatVersion" (integer), "exportedAt" (ISO
// 8601 UTC with milliseconds), "appVersion" (text).
constexpr const char* metaTable = "BrevantArchive";
constexpr const char* metaTableSql = "CREATE TABLE BrevantArchive (key TEXT PRIMARY KEY NOT NULL, value)";
// BrevantPreferences(key TEXT PRIMARY KEY, type TEXT, value TEXT): type "text", or "date" (ISO
// 8601 UTC with milliseconds); "bool" ("true"/"false"), "int" and "real" are read as well.
constexpr const char* preferencesTable = "BrevantPreferences";
constexpr const char* preferencesTableSql =
    "CREATE TABLE BrevantPreferences (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL)";
} // namespace ArchiveFormat
