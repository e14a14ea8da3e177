#include "AppLanguage.h"

#include "Localization.h"

#include <QHash>

AppLanguage& AppLanguage::shared()
{
    static AppLanguage instance;
    return instance;
}

const QStringList& AppLanguage::choices()
{
    // In the order of their own names, as language lists are read.
    static const QStringList codes = {QString(),           QStringLiteral("de"), QStringLiteral("en"),
                                      QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
                                      QStringLiteral("pt_BR")};
    return codes;
}

QString AppLanguage::spokenCode(const QLocale& locale)
{
    const QString code = Localization::tableLanguage(locale);
    return choices().contains(code) ? code : QStringLiteral("en");
}

QLocale AppLanguage::localeFor(const QString& code)
{
    return localeFor(code, shared().m_system);
}

QLocale AppLanguage::localeFor(const QString& code, const QLocale& system)
{
    if (code.isEmpty() || !choices().contains(code))
        return system;
    const QLocale::Language language = QLocale(code).language();
    if (system.language() == language)
        return system;
    const QLocale paired(language, system.territory());
    // Qt falls back to the language's main region when the pairing does not exist.
    return paired.language() == language ? paired : QLocale(code);
}

QString AppLanguage::nativeName(const QString& code)
{
    // Written out rather than asked of the locale data, which adds regions ("español de
    // España", "American English") where the app speaks just the language.
    static const QHash<QString, QString> names = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
    };
    return names.value(code.isEmpty() ? spokenCode(shared().m_system) : code);
}

void AppLanguage::apply(const QString& code)
{
    m_current = choices().contains(code) ? code : QString();
    const QLocale locale = localeFor(m_current);
    QLocale::setDefault(locale);
    Localization::configure(locale);
    emit languageChanged();
}
