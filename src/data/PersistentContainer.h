#pragma once

#include "Error.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ObjectContext;
class SqliteDatabase;

// The store of the app: which file it lives in, opening it (schema and settings), moving it
// to another place, and handing out contexts over it.
class PersistentContainer {
public:
    struct StoreDescription {
        QString path;
    };

    explicit PersistentContainer(const QString& name);
    ~PersistentContainer();

    QString name() const { return m_name; }
    // Read-only stores (the widget program): the file is opened only when it exists at the
    // current version (the app creates and migrates it), and nothing is ever written to it or
    // created beside it.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    // The per-application directory where stores were kept before the shared container.
    static QString defaultDirectory();
    QList<StoreDescription>& storeDescriptions() { return m_descriptions; }

    // Opens each described store, calling `done` once per store with the failure, if any.
    // A store that fails to open is left exactly as it is on disk.
    void loadPersistentStores(
        const std::function<void(const StoreDescription&, const std::optional<Error>&)>& done);
    bool isLoaded() const { return m_db != nullptr; }
    // What the last load removed from the store that was not its own (a view, a trigger, an
    // export file's tables an interrupted restore of an older version left): the records
    // beside them may be a mix, so the app offers the latest backup.
    QStringList removedForeignObjects() const { return m_removedForeignObjects; }
    QString storePath() const { return m_storePath; }

    // Copies the loaded store at `from` to `to` with SQLite's backup, verifies the copy, puts
    // it in place and reopens the store from there. On failure the store stays at `from`,
    // untouched, and nothing is left at `to`.
    bool migrateStore(const QString& from, const QString& to, Error* error);

    // A new context over its own connection; over a store that did not load, a context whose
    // fetches and saves fail.
    std::unique_ptr<ObjectContext> newContext();

private:
    std::unique_ptr<SqliteDatabase> openStore(const QString& path, Error* error) const;
    std::unique_ptr<SqliteDatabase> openReadOnly(const QString& path, Error* error) const;
    std::unique_ptr<SqliteDatabase> openConnection(Error* error) const;
    void removeForeignObjects(SqliteDatabase& db);

    QString m_name;
    QList<StoreDescription> m_descriptions;
    std::unique_ptr<SqliteDatabase> m_db;
    QString m_storePath;
    Error m_unavailable;
    QStringList m_removedForeignObjects;
    bool m_readOnly = false;
};
