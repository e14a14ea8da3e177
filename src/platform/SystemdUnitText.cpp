/*
 * Rewrites strings so that systemd reads them back from a unit file unchanged. It offers full
 * quoting for command lines and assignments, `%` doubling for plain values, and a check for paths
 * usable as a program.
 */
#include "SystemdUnitText.h"

QString SystemdUnitText::quoted(const QString& value)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : value) {
        // Example: a"b becomes "a\"b", 100% becomes "100%%", a tab becomes \x09, and a newline
        // becomes \n; other characters are copied as they are.
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
            quoted += c;
        } else if (c == QLatin1Char('%'))
            quoted += QStringLiteral("%%");
        else if (c == QLatin1Char('\n'))
            quoted += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            quoted += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString SystemdUnitText::specifiersEscaped(const QString& value)
{
    QString escaped = value;
    return escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

bool SystemdUnitText::isProgramPath(const QString& value)
{
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char('"') ||
            c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            return false;
    // Leading and trailing blanks are dropped when systemd reads the line.
    return !value.isEmpty() && value.trimmed() == value;
}
