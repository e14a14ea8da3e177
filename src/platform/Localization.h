#pragma once

#include <QLocale>
#include <QString>

// Looks up user-visible texts by key in the app's string tables ("Localizable", "Reasons",
// "Quotes"), compiled from ID-based translation sources.
class Localization {
public:
    // Installs the tables for the locale's language, with English beneath as the fallback.
    static void configure(const QLocale& locale = QLocale());
    static QString language();
    // The suffix of the tables a locale's language reads: its code ("de"), except Portuguese,
    // which reads the Brazilian tables ("pt_BR") wherever it is spoken.
    static QString tableLanguage(const QLocale& locale);

    static QString text(const char* key);
    static QString text(const QString& key);
    static bool hasText(const QString& key);
};
