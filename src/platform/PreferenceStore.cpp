#include "PreferenceStore.h"

#include "AppGroup.h"
#include "DamagedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
std::unique_ptr<PreferenceStore> standardStore;
std::unique_ptr<PreferenceStore> suiteStore;
PreferenceStore::Access sharedAccess = PreferenceStore::Access::ReadWrite;
} // namespace

PreferenceStore& PreferenceStore::standard()
{
    if (!standardStore) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        standardStore =
            std::make_unique<PreferenceStore>(dir + QStringLiteral("/preferences.ini"), sharedAccess);
    }
    return *standardStore;
}

PreferenceStore& PreferenceStore::suite()
{
    if (!suiteStore)
        suiteStore = std::make_unique<PreferenceStore>(
            AppGroup::containerFile(AppGroup::identifier() + QStringLiteral(".ini")), sharedAccess);
    return *suiteStore;
}

void PreferenceStore::resetForTesting()
{
    standardStore.reset();
    suiteStore.reset();
}

void PreferenceStore::setReadOnly(bool readOnly)
{
    sharedAccess = readOnly ? Access::ReadOnly : Access::ReadWrite;
    resetForTesting();
}

PreferenceStore::PreferenceStore(const QString& filePath, Access access)
{
    if (access == Access::ReadOnly) {
        // Nothing may be written: the checks before a first write are settled as refused.
        m_checkedBeforeWrite = true;
        m_writable = false;
    } else {
        // Only the user may list or enter the directory that holds the preferences.
        AppGroup::ensurePrivateDirectory(QFileInfo(filePath).absolutePath());
        // Created private before QSettings writes it; its atomic rewrites keep the permissions.
        AppGroup::ensurePrivateFile(filePath);
    }
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    // Sections are parsed on first use; all of them now, so a damaged one is known up front.
    m_settings->allKeys();
    m_usable = m_settings->status() == QSettings::NoError;
    m_damagedAtOpen = !m_usable;
}

bool PreferenceStore::boolValue(const QString& key) const
{
    return value(key).toBool();
}

int PreferenceStore::intValue(const QString& key) const
{
    return value(key).toInt();
}

std::optional<QDateTime> PreferenceStore::dateValue(const QString& key) const
{
    const QVariant stored = value(key);
    if (stored.typeId() != QMetaType::QDateTime)
        return std::nullopt;
    return stored.toDateTime();
}

std::optional<QString> PreferenceStore::stringValue(const QString& key) const
{
    const QVariant stored = value(key);
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

QVariant PreferenceStore::value(const QString& key) const
{
    // Whatever a damaged file seems to hold is not trusted.
    return m_usable ? m_settings->value(key) : QVariant();
}

bool PreferenceStore::contains(const QString& key) const
{
    return m_usable && m_settings->contains(key);
}

QStringList PreferenceStore::keys() const
{
    return m_usable ? m_settings->allKeys() : QStringList();
}

QVariantMap PreferenceStore::values() const
{
    QVariantMap all;
    for (const QString& key : keys())
        all.insert(key, value(key));
    return all;
}

bool PreferenceStore::replaceAll(const QVariantMap& values)
{
    if (!prepareToWrite())
        return false;
    m_settings->clear();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_settings->setValue(it.key(), it.value());
    return sync();
}

void PreferenceStore::setValue(const QString& key, const QVariant& value)
{
    // A value that is already stored is not written again: many are set on every launch,
    // and each rewrite of the file costs a synced write.
    if (holds(key, value))
        return;
    if (prepareToWrite())
        m_settings->setValue(key, value);
}

bool PreferenceStore::holds(const QString& key, const QVariant& value) const
{
    if (!m_usable || !value.isValid() || !m_settings->contains(key))
        return false;
    // The file keeps text for most kinds: it is read back in the kind given.
    QVariant stored = m_settings->value(key);
    if (stored.metaType() != value.metaType() && !stored.convert(value.metaType()))
        return false;
    return stored == value;
}

void PreferenceStore::remove(const QString& key)
{
    if (prepareToWrite())
        m_settings->remove(key);
}

bool PreferenceStore::prepareToWrite()
{
    if (m_checkedBeforeWrite)
        return m_writable;
    m_checkedBeforeWrite = true;
    const QString path = filePath();
    if (DamagedFile::hasContent(path)) {
        QFile file(path);
        const bool lossy = !m_usable || !file.open(QIODevice::ReadOnly) ||
                           file.readAll() != rewrittenBytes();
        if (lossy && DamagedFile::keepCopy(path, m_usable ? QStringLiteral("not all of it can be kept")
                                                          : QStringLiteral("unreadable"))
                         .isEmpty()) {
            m_writable = false;
            return false;
        }
    }
    if (!m_usable) {
        m_settings->clear();
        m_usable = true;
    }
    return true;
}

QByteArray PreferenceStore::rewrittenBytes() const
{
    // In the user's private runtime directory where there is one (memory, not disk).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString base = !runtime.isEmpty() && QFileInfo(runtime).isDir() ? runtime : QDir::tempPath();
    QTemporaryDir scratch(base + QStringLiteral("/brevant-preferences-XXXXXX"));
    if (!scratch.isValid())
        return {};
    const QString path = scratch.filePath(QStringLiteral("rewrite.ini"));
    {
        QSettings rewrite(path, QSettings::IniFormat);
        for (const QString& key : m_settings->allKeys())
            rewrite.setValue(key, m_settings->value(key));
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool PreferenceStore::sync()
{
    if (!m_writable)
        return false;
    m_settings->sync();
    // QSettings keeps the first error it met for good: a file found damaged at the start
    // (and kept aside since) says nothing about this write.
    const QSettings::Status status = m_settings->status();
    return status == QSettings::NoError || (status == QSettings::FormatError && m_damagedAtOpen);
}

void PreferenceStore::reread()
{
    // QSettings reads a file changed on disk again when it syncs; a read-only store has nothing
    // pending, so nothing is written.
    if (m_writable)
        sync();
    else
        m_settings->sync();
}

QString PreferenceStore::filePath() const
{
    return m_settings->fileName();
}
