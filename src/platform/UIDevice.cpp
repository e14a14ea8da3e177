/*
 * Reads the machine's model from the firmware DMI files under `root`, else from the device tree
 * model, passing over placeholder text. Reads the system's name from os-release's PRETTY_NAME,
 * else falls back to the kernel version. A field that cannot be opened or holds unprintable text
 * counts as empty.
 */
#include "UIDevice.h"

#include <QFile>
#include <QStringList>
#include <QSysInfo>

namespace {
// A firmware field is a short text; anything longer or binary is not a name.
QString readField(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 256 bytes are read; a longer file is cut there rather than refused.
    QString text = QString::fromUtf8(file.read(256));
    // The device tree ends its strings with a NUL.
    text.replace(QChar(0), QLatin1Char(' '));
    // Also trims the trailing blank left where the NUL was, and folds line breaks into single
    // spaces.
    text = text.simplified();
    for (const QChar c : std::as_const(text))
        if (!c.isPrint())
            return {};
    return text;
}

// Boards ship with these in place of a real name.
bool isPlaceholder(const QString& text)
{
    static const QStringList placeholders = {
        QStringLiteral("to be filled by o.e.m."), QStringLiteral("system product name"),
        QStringLiteral("system manufacturer"), QStringLiteral("default string"),
        QStringLiteral("not applicable"), QStringLiteral("not specified"), QStringLiteral("none"),
        QStringLiteral("o.e.m."), QStringLiteral("oem"), QStringLiteral("unknown"),
    };
    // Compared case-insensitively. An empty field counts as a placeholder, so a missing file falls
    // through to the next source.
    return text.isEmpty() || placeholders.contains(text.toLower());
}

QString joinedPath(const QString& root, const char* path)
{
    QString base = root;
    // A root of "/" becomes empty, so the absolute path is used as it is; "/tmp/r/" gives
    // "/tmp/r/sys/...".
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QLatin1String(path);
}
} // namespace

Model UIDevice::type(const QString& root)
{
    QString vendor = readField(joinedPath(root, "/sys/class/dmi/id/sys_vendor"));
    const QString product = readField(joinedPath(root, "/sys/class/dmi/id/product_name"));
    if (!isPlaceholder(product)) {
        // Vendor Acme with product "Acme Book 14" gives the product alone; with product "Book 14"
        // it gives "Acme Book 14".
        if (isPlaceholder(vendor) || product.startsWith(vendor, Qt::CaseInsensitive))
            return {product};
        return {vendor + QLatin1Char(' ') + product};
    }
    // Boards without firmware tables (ARM) name themselves in the device tree.
    const QString model = readField(joinedPath(root, "/proc/device-tree/model"));
    if (!isPlaceholder(model))
        return {model};
    return Model::unrecognized();
}

QString UIDevice::systemVersion(const QString& root)
{
    // /etc/os-release wins; the /usr/lib copy is read only when the first cannot be opened or
    // yields no non-empty PRETTY_NAME.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(joinedPath(root, path));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine(1024)).trimmed();
            if (!line.startsWith(QLatin1String("PRETTY_NAME=")))
                continue;
            QString value = line.mid(12);
            // Strips one pair of matching quotes: "My OS 1" or 'My OS 1' gives My OS 1. A lone
            // quote is kept, since the value needs at least two characters.
            if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
                && value.endsWith(value.front()))
                value = value.mid(1, value.size() - 2);
            // An empty value moves on to the next line, and then to the next file.
            if (!value.isEmpty())
                return value;
        }
    }
    return QStringLiteral("Linux ") + QSysInfo::kernelVersion();
}
