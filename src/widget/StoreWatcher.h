#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class SqliteDatabase;

// Tells the widget when the app saved: the reload request the app writes after every save
// (watched through its directory, since a replaced file drops out of a file watcher), and,
// once a second, SQLite's data_version of the store for saves whose request got lost (while
// the app is not running, the store file's times and size). It creates no file.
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
    // What tells one state of the store from another.
    struct Version {
        std::optional<qint64> dataVersion;
        QDateTime modified;
        QDateTime metadataChanged;
        qint64 size = -1;
        friend bool operator==(const Version&, const Version&) = default;
    };

    void watchFiles();
    void changeSeen();
    Version version();

    QString m_container;
    QString m_store;
    QString m_request;
    QFileSystemWatcher m_watcher;
    QTimer m_debounce;
    QTimer m_fallback;
    std::unique_ptr<SqliteDatabase> m_db;
    Version m_version;
    bool m_storeSeen = false;
    QByteArray m_lastRequest;
};
