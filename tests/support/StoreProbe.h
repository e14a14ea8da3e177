#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// Looks into a store file from outside the app, read-only and past any test VFS, to check
// what a run left on disk.
class StoreProbe {
  public:
    explicit StoreProbe(const QString& path);
    ~StoreProbe();
    StoreProbe(const StoreProbe&) = delete;
    StoreProbe& operator=(const StoreProbe&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    // "ok" for a whole store, else SQLite's findings or its error.
    QString integrityCheck();
    // The first column of every row the query returns, as text; empty when it fails.
    QStringList column(const char* sql);
    // Every row of every entity table, ordered: two equal dumps hold the same records.
    QString dump();

    static QByteArray fileHash(const QString& path);

  private:
    sqlite3* m_db = nullptr;
};
