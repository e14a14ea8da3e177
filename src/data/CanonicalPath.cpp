#include "CanonicalPath.h"

#include <QDir>
#include <QFileInfo>

QString CanonicalPath::of(const QString& path)
{
    // Taken apart as a string: a lexical clean-up of "link/.." would go elsewhere than the
    // file system does when the link is a symlink to a folder.
    QString existing =
        QDir::isRelativePath(path) ? QDir::currentPath() + QLatin1Char('/') + path : path;
    QStringList rest;
    // Up to the nearest part that exists; the file system resolves that part for us.
    while (!QFileInfo(existing).exists() && !QFileInfo(existing).isSymLink()) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0) {
            rest.prepend(existing.mid(1));
            existing = QStringLiteral("/");
            break;
        }
        rest.prepend(existing.mid(slash + 1));
        existing = existing.left(slash);
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    const QString base = canonical.isEmpty() ? QDir::cleanPath(existing) : canonical;
    return rest.isEmpty() ? base
                          : QDir::cleanPath(base + QLatin1Char('/') + rest.join(QLatin1Char('/')));
}

bool CanonicalPath::isInside(const QString& path, const QStringList& folders)
{
    const QString target = of(path);
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString root = of(folder);
        if (target == root ||
            target.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/')))
            return true;
    }
    return false;
}
