/*
 * Moves preferences between a QVariantMap and the archive's preferences table as rows of key, type
 * and text value. encode writes only two types, date and text, while decode also takes bool, int
 * and real. write fills the table inside the caller's transaction; read refuses the whole table at
 * the first row it cannot turn back into a value, and names that key.
 */
#include "ArchivePreferences.h"

#include "ArchiveFormat.h"
#include "SqliteDatabase.h"
#include "SqliteStatement.h"

#include <QDateTime>

#include <cmath>

namespace {
// A preferences file hands every value back as text except dates, so that is how they are
// kept: a value read from the file and the same value still in memory export alike.
std::pair<QString, QString> encode(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return {QStringLiteral("date"), value.toDateTime().toUTC().toString(Qt::ISODateWithMs)};
    // Everything else becomes text: true is stored as "true" of type text and comes back as that
    // string, not as a bool.
    return {QStringLiteral("text"), value.toString()};
}

std::optional<QVariant> decode(const QString& type, const QString& text)
{
    bool ok = false;
    if (type == QLatin1String("text"))
        return QVariant(text);
    if (type == QLatin1String("bool")) {
        // Only the exact lowercase words are taken; "True" or "1" is refused.
        if (text != QLatin1String("true") && text != QLatin1String("false"))
            return std::nullopt;
        return QVariant(text == QLatin1String("true"));
    }
    if (type == QLatin1String("int")) {
        const qlonglong number = text.toLongLong(&ok);
        return ok ? std::optional<QVariant>(number) : std::nullopt;
    }
    if (type == QLatin1String("real")) {
        const double number = text.toDouble(&ok);
        // Text that parses to infinity or NaN is refused, as is text that does not parse at all.
        return ok && std::isfinite(number) ? std::optional<QVariant>(number) : std::nullopt;
    }
    if (type == QLatin1String("date")) {
        const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
        return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
    }
    return std::nullopt;
}
} // namespace

bool ArchivePreferences::write(SqliteDatabase& db, const QVariantMap& preferences)
{
    // Creation fails if the table already exists, so a database without one is expected.
    if (!db.exec(ArchiveFormat::preferencesTableSql))
        return false;
    const QByteArray insert = QByteArray("INSERT INTO ") + ArchiveFormat::preferencesTable +
                              " (key, type, value) VALUES (?1, ?2, ?3)";
    SqliteStatement statement(db.handle(), insert.constData());
    for (auto it = preferences.cbegin(); it != preferences.cend(); ++it) {
        const auto [type, text] = encode(it.value());
        // One prepared statement is reused; reset readies it to run again before the next row is
        // bound.
        statement.reset();
        statement.bind(1, it.key());
        statement.bind(2, type);
        statement.bind(3, text);
        statement.step();
        if (!statement.succeeded())
            return false;
    }
    // With an empty map no row is stepped, so the result only says whether the insert was
    // prepared.
    return statement.isValid();
}

bool ArchivePreferences::read(SqliteDatabase& db, QVariantMap* preferences, QString* badKey)
{
    const QByteArray select = QByteArray("SELECT key, type, value, typeof(key), typeof(type), "
                                         "typeof(value) FROM ") + ArchiveFormat::preferencesTable;
    SqliteStatement statement(db.handle(), select.constData());
    if (!statement.isValid()) {
        *badKey = QString::fromLatin1(ArchiveFormat::preferencesTable);
        return false;
    }
    // Cleared first; on failure the map keeps the rows read before the bad one.
    preferences->clear();
    while (statement.step()) {
        const QString key = statement.text(0);
        // All three columns must be stored as text, so even an integer stored in a row of type
        // "int" is refused.
        const bool texts = statement.text(3) == QLatin1String("text") &&
                           statement.text(4) == QLatin1String("text") &&
                           statement.text(5) == QLatin1String("text");
        const std::optional<QVariant> value =
            texts ? decode(statement.text(1), statement.text(2)) : std::nullopt;
        // An empty key or a group path would land elsewhere in the preferences file.
        if (!value || key.isEmpty() || key.contains(QLatin1Char('/')) || key.contains(QLatin1Char('\\'))) {
            *badKey = key.isEmpty() ? QStringLiteral("\"\"") : key;
            return false;
        }
        preferences->insert(key, *value);
    }
    // Stepping stopped on an error rather than at the end of the rows.
    if (!statement.succeeded()) {
        *badKey = QString::fromLatin1(ArchiveFormat::preferencesTable);
        return false;
    }
    return true;
}
