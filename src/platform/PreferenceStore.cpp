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
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    // Created private before QSettings writes it; its atomic rewrites keep the permissions.
    AppGroup::ensurePrivateFile(filePath);
    m_settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
}

bool PreferenceStore::boolValue(const QString& key) const
{
    return m_settings->value(key, false).toBool();
}

int PreferenceStore::intValue(const QString& key) const
{
    return m_settings->value(key, 0).toInt();
}

std::optional<QDateTime> PreferenceStore::dateValue(const QString& key) const
{
    const QVariant stored = m_settings->value(key);
    if (stored.typeId() != QMetaType::QDateTime)
        return std::nullopt;
    return stored.toDateTime();
}

std::optional<QString> PreferenceStore::stringValue(const QString& key) const
{
    const QVariant stored = m_settings->value(key);
    if (!stored.isValid())
        return std::nullopt;
    return stored.toString();
}

QVariant PreferenceStore::value(const QString& key) const
{
    return m_settings->value(key);
}

bool PreferenceStore::contains(const QString& key) const
{
    return m_settings->contains(key);
}

void PreferenceStore::setValue(const QString& key, const QVariant& value)
{
    m_settings->setValue(key, value);
}

void PreferenceStore::remove(const QString& key)
{
    m_settings->remove(key);
}

void PreferenceStore::sync()
{
    m_settings->sync();
}

QString PreferenceStore::filePath() const
{
    return m_settings->fileName();
}
