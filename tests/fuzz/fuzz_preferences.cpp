#include "FuzzEnvironment.h"
#include "PreferenceStore.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>

// A preference file with any bytes in it: it opens, a write through the store sticks, and
// nothing it held is lost: either every value survives the rewrite or the old bytes are kept
// beside it.
namespace {
QByteArray serialized(const QVariant& value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

QStringList copiesOf(const QString& path)
{
    const QFileInfo info(path);
    return info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")}, QDir::Files);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzEnvironment::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray original = FuzzEnvironment::bytes(data, size);
    // A fresh name each time: QSettings keeps files it has read in a process-wide cache.
    const QString path = FuzzEnvironment::freshPath(QStringLiteral(".ini"));
    const QString reference = FuzzEnvironment::freshPath(QStringLiteral(".ini"));
    FuzzEnvironment::writeFile(path, original);
    FuzzEnvironment::writeFile(reference, original);
    QHash<QString, QByteArray> before;
    {
        QSettings settings(reference, QSettings::IniFormat);
        if (settings.status() == QSettings::NoError)
            for (const QString& key : settings.allKeys())
                before.insert(key, serialized(settings.value(key)));
    }
    {
        PreferenceStore store(path);
        const bool usable = store.isUsable();
        for (const QString& key : before.keys()) {
            store.value(key);
            store.dateValue(key);
            store.stringValue(key);
        }
        store.setValue(QStringLiteral("fuzzWritten"), 7);
        if (!store.sync())
            std::abort();
        const QStringList copies = copiesOf(path);
        if (copies.size() > 1)
            std::abort();
        if (copies.isEmpty()) {
            if (!usable && !original.isEmpty())
                std::abort();
            // Rewritten without a copy: every value it held is still there, the same.
            QSettings after(path, QSettings::IniFormat);
            for (auto value = before.cbegin(); value != before.cend(); ++value)
                if (value.key() != QLatin1String("fuzzWritten") &&
                    serialized(after.value(value.key())) != value.value())
                    std::abort();
        } else if (FuzzEnvironment::readFile(QFileInfo(path).dir().filePath(copies.constFirst())) !=
                   original) {
            std::abort();
        }
    }
    {
        PreferenceStore reopened(path);
        if (!reopened.isUsable() || reopened.intValue(QStringLiteral("fuzzWritten")) != 7)
            std::abort();
    }
    FuzzEnvironment::removeWithCompanions(path);
    FuzzEnvironment::removeWithCompanions(reference);
    return 0;
}
