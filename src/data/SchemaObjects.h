#pragma once

#include "Error.h"

#include <QStringList>

class SqliteDatabase;

// The objects of a database's schema (tables, indexes, views, triggers) held against what
// the store has: what is foreign to it, and removing that again.
class SchemaObjects {
public:
    enum class Expected { store, archive }; // an archive has its own two tables besides

    struct Object {
        QString type;
        QString name;
    };

    // Every object as "type name table sql", sorted: equal lists mean equal schemas.
    static QStringList entries(SqliteDatabase& db);
    static QStringList expectedEntries(Expected expected);
    // The objects whose type and name the expected schema does not have.
    static QList<Object> foreign(SqliteDatabase& db, Expected expected);
    // Drops every foreign object of a store in one transaction, and the application id an
    // export file sets; `dropped` names them ("view BrevantPreferences").
    static bool dropForeign(SqliteDatabase& db, QStringList* dropped, Error* error);
};
