/*
 * Loads the app's translation tables from resources and answers lookups by id. configure replaces
 * all installed translators with the English ones and, on top of them, those for the locale's
 * language where its files exist. text resolves a key through qtTrId against those translators,
 * and language reports the language configure settled on.
 */
#include "Localization.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
const char* const tables[] = {"Localizable", "Reasons", "Quotes"};
std::vector<std::unique_ptr<QTranslator>> installed;
QString currentLanguage;

void install(const QString& table, const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    // A table that has no file for this language is skipped, not treated as an error.
    if (translator->load(QStringLiteral(":/i18n/%1_%2.qm").arg(table, language))) {
        QCoreApplication::installTranslator(translator.get());
        installed.push_back(std::move(translator));
    }
}
} // namespace

void Localization::configure(const QLocale& locale)
{
    for (auto& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();

    const QString english = QStringLiteral("en");
    QString language = tableLanguage(locale);
    // Translators installed later are asked first, so English stays as the fallback.
    for (const char* table : tables)
        install(QString::fromLatin1(table), english);
    if (language != english) {
        const size_t before = installed.size();
        for (const char* table : tables)
            install(QString::fromLatin1(table), language);
        // If none of the three tables exists for the locale's language, the language falls back to
        // "en"; a single table found is enough to keep the language.
        if (installed.size() == before)
            language = english;
    }
    currentLanguage = language;
}

QString Localization::language()
{
    return currentLanguage;
}

QString Localization::tableLanguage(const QLocale& locale)
{
    // Every Portuguese locale uses the pt_BR tables; other locales use the bare language code, so
    // a German locale gives "de".
    if (locale.language() == QLocale::Portuguese)
        return QStringLiteral("pt_BR");
    return QLocale::languageToCode(locale.language());
}

QString Localization::text(const char* key)
{
    return qtTrId(key);
}

QString Localization::text(const QString& key)
{
    return qtTrId(key.toUtf8().constData());
}

bool Localization::hasText(const QString& key)
{
    // qtTrId returns the id itself when no translator has it, so a key without a translation
    // counts as absent.
    return text(key) != key;
}
