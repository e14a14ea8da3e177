#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <memory>

class SqliteDatabase;

// Tells the widget when the app saved: the reload request the app writes after every save
// (watched through its directory, since a replaced file drops out of a file watcher), and,
// once a second, SQLite's data_version of the store for saves whose request got lost.
class StoreWatcher : public QObject {
    Q_OBJECT
public:
    StoreWatcher(const QString& containerPath, const QString& storePath, QObject* parent = nullptr);
    ~StoreWatcher() override;

    // Checks the store once, as the one-second fallback does.
    void poll();

signals:
    void storeChanged();

private:
    void watchFiles();
    void changeSeen();
    std::optional<qint64> dataVersion();

    QString m_container;
    QString m_store;
    QString m_request;
    QFileSystemWatcher m_watcher;
    QTimer m_debounce;
    QTimer m_fallback;
    std::unique_ptr<SqliteDatabase> m_db;
    std::optional<qint64> m_version;
    QByteArray m_lastRequest;
};
