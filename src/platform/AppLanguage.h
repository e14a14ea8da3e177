#pragma once

#include <QLocale>
#include <QObject>
#include <QStringList>

// The language the app speaks, chosen inside the app (a desktop has no per-app language
// page): the system's or one the app has tables for. Applying a choice swaps the string tables and the
// locale every format is built for, at once; views retranslate on `languageChanged`.
class AppLanguage : public QObject {
    Q_OBJECT
public:
    static AppLanguage& shared();

    // "" (the system's language), then the languages the app has tables for.
    static const QStringList& choices();
    // The choice a locale speaks: its language when the app has it, else English.
    static QString spokenCode(const QLocale& locale);
    // The locale a choice stands for: the system's own (the default locale when the app first
    // asked), or the chosen language with the system's region where that pairing exists
    // (English in Germany keeps the 24-hour clock).
    static QLocale localeFor(const QString& code);
    static QLocale localeFor(const QString& code, const QLocale& system);
    // A language by its own name ("Deutsch", "Português (Brasil)"), as language choosers list
    // them, so that whoever cannot read the current language still finds theirs. "" names the
    // language the app speaks for the system's locale.
    static QString nativeName(const QString& code);
    // Installs the tables and makes the choice's locale the default; an unknown code is read
    // as the system's language.
    void apply(const QString& code);
    QString current() const { return m_current; }

signals:
    void languageChanged();

private:
    AppLanguage() = default;
    const QLocale m_system;
    QString m_current;
};
