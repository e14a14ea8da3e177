#include "PreferenceStore.h"

#include "AppGroup.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
std::unique_ptr<PreferenceStore> standardStore;
std::unique_ptr<PreferenceStore> suiteStore;
} // namespace

PreferenceStore& PreferenceStore::standard()
{
    if (!standardStore) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        standardStore = std::make_unique<PreferenceStore>(dir + QStringLiteral("/preferences.ini"));
    }
    return *standardStore;
}

PreferenceStore& PreferenceStore::suite()
{
    if (!suiteStore)
        suiteStore = std::make_unique<PreferenceStore>(
            AppGroup::containerFile(AppGroup::identifier() + QStringLiteral(".ini")));
    return *suiteStore;
}

void PreferenceStore::resetForTesting()
{
    standardStore.reset();
    suiteStore.reset();
}

PreferenceStore::PreferenceStore(const QString& filePath)
{
    // Only the user may list or enter the directory that holds the preferences.
    AppGroup::ensurePrivateDirectory(QFileInfo(filePath).absolutePath());
    // Created private before QSettings writes it; its atomic rewrites keep the permissions.
    AppGroup::ensurePrivateFile(filePath);
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    m_usable = m_settings->status() == QSettings::NoError;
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

void PreferenceStore::setValue(const QString& key, const QVariant& value)
{
    replaceDamagedFile();
    m_settings->setValue(key, value);
}

void PreferenceStore::remove(const QString& key)
{
    replaceDamagedFile();
    m_settings->remove(key);
}

void PreferenceStore::replaceDamagedFile()
{
    if (m_usable)
        return;
    m_settings->clear();
    m_usable = true;
}

void PreferenceStore::sync()
{
    m_settings->sync();
}

QString PreferenceStore::filePath() const
{
    return m_settings->fileName();
}
