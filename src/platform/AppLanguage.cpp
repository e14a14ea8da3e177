#include "AppLanguage.h"

#include "Localization.h"

AppLanguage& AppLanguage::shared()
{
    static AppLanguage instance;
    return instance;
}

const QStringList& AppLanguage::choices()
{
    static const QStringList codes = {QString(), QStringLiteral("en"), QStringLiteral("de")};
    return codes;
}

QLocale AppLanguage::localeFor(const QString& code)
{
    return localeFor(code, shared().m_system);
}

QLocale AppLanguage::localeFor(const QString& code, const QLocale& system)
{
    if (code.isEmpty() || !choices().contains(code))
        return system;
    const QLocale::Language language = QLocale::codeToLanguage(code);
    if (system.language() == language)
        return system;
    const QLocale paired(language, system.territory());
    // Qt falls back to the language's main region when the pairing does not exist.
    return paired.language() == language ? paired : QLocale(language);
}

QString AppLanguage::nativeName(const QString& code)
{
    const QLocale locale = localeFor(code);
    // Qt names English by its region ("American English"); the app speaks just English.
    if (locale.language() == QLocale::English)
        return QStringLiteral("English");
    const QString name = locale.nativeLanguageName();
    return name.isEmpty() ? name : locale.toUpper(name.left(1)) + name.mid(1);
}

void AppLanguage::apply(const QString& code)
{
    m_current = choices().contains(code) ? code : QString();
    const QLocale locale = localeFor(m_current);
    QLocale::setDefault(locale);
    Localization::configure(locale);
    emit languageChanged();
}
