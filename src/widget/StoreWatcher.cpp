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
    m_version = dataVersion();
    m_fallback.start();
}

StoreWatcher::~StoreWatcher() = default;

void StoreWatcher::watchFiles()
{
    if (!m_container.isEmpty() && !m_watcher.directories().contains(m_container))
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
    if (QFileInfo::exists(m_store) != bool(m_db))
        m_debounce.start();
}

std::optional<qint64> StoreWatcher::dataVersion()
{
    if (!m_db) {
        if (!QFileInfo::exists(m_store))
            return std::nullopt;
        m_db = SqliteDatabase::open(m_store, SqliteDatabase::OpenMode::ReadOnly, nullptr);
        if (!m_db)
            return std::nullopt;
    }
    SqliteStatement statement(m_db->handle(), "PRAGMA data_version");
    if (!statement.isValid() || !statement.step()) {
        // A store replaced under us (restored, moved back): open it anew next time.
        m_db.reset();
        return std::nullopt;
    }
    return statement.integer(0);
}

void StoreWatcher::poll()
{
    if (m_db && !QFileInfo::exists(m_store))
        m_db.reset();
    const std::optional<qint64> version = dataVersion();
    if (version != m_version) {
        m_version = version;
        m_debounce.start();
    }
}
