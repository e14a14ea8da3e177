#include "StoreWatcher.h"

#include "SqliteDatabase.h"
#include "SqliteStatement.h"
#include "WidgetCenter.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Saves come in bursts (a screen saves, then posts its change); one reload covers them.
constexpr int debounceMs = 50;
constexpr int fallbackMs = 1000;

QByteArray readRequest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
}
} // namespace

StoreWatcher::StoreWatcher(const QString& containerPath, const QString& storePath, QObject* parent)
    : QObject(parent), m_container(containerPath), m_store(storePath),
      m_request(WidgetCenter::requestFilePath())
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &StoreWatcher::storeChanged);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watchFiles();
        changeSeen();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        watchFiles();
        changeSeen();
    });
    m_fallback.setInterval(fallbackMs);
    connect(&m_fallback, &QTimer::timeout, this, &StoreWatcher::poll);
    m_lastRequest = readRequest(m_request);
    watchFiles();
    m_version = version();
    m_fallback.start();
}

StoreWatcher::~StoreWatcher() = default;

void StoreWatcher::watchFiles()
{
    if (!m_container.isEmpty() && !m_watcher.directories().contains(m_container) &&
        QFileInfo::exists(m_container))
        m_watcher.addPath(m_container);
    if (QFileInfo::exists(m_request) && !m_watcher.files().contains(m_request))
        m_watcher.addPath(m_request);
}

void StoreWatcher::changeSeen()
{
    // The directory also changes for the store's own journal files; only a new request or a
    // store that appeared or went counts.
    const QByteArray request = readRequest(m_request);
    if (request != m_lastRequest) {
        m_lastRequest = request;
        m_debounce.start();
        return;
    }
    if (QFileInfo::exists(m_store) != m_storeSeen)
        m_debounce.start();
}

StoreWatcher::Version StoreWatcher::version()
{
    const QFileInfo file(m_store);
    m_storeSeen = file.exists();
    if (!m_storeSeen) {
        m_db.reset();
        return {};
    }
    if (!SqliteDatabase::hasWriterFiles(m_store)) {
        // The app is not running. A connection would read the file only as it stands, so none
        // is kept; the file's times and size tell a store the app changed since.
        m_db.reset();
        return {std::nullopt, file.lastModified(),
                file.fileTime(QFileDevice::FileMetadataChangeTime), file.size()};
    }
    if (!m_db) {
        m_db = SqliteDatabase::open(m_store, SqliteDatabase::OpenMode::ReadOnlyUntouched, nullptr);
        if (!m_db)
            return {};
    }
    SqliteStatement statement(m_db->handle(), "PRAGMA data_version");
    if (!statement.isValid() || !statement.step()) {
        // A store replaced under us (restored, moved back): open it anew next time.
        m_db.reset();
        return {};
    }
    Version shared;
    shared.dataVersion = statement.integer(0);
    return shared;
}

void StoreWatcher::poll()
{
    // A container the app made after the widget started is watched from then on.
    watchFiles();
    const Version now = version();
    if (now != m_version) {
        m_version = now;
        m_debounce.start();
    }
}
