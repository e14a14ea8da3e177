/*
 * Checks the translation tables in the translation directory: `read` turns one `.ts` file into a
 * map from message id to its forms and finished flag. The first test compares every language's
 * table with English, id by id and form by form, and collects every fault before failing. A second
 * test feeds sample pairs through the same placeholder and markup helpers to show that each kind
 * of fault is caught. A third switches `Localization` to a locale and checks the plural form
 * `qtTrId` returns for a count, then switches back to en_US.
 */
#include "Localization.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// The string tables as translators hand them in: every language has every text, finished,
// with the English text's placeholders, line breaks and no markup of its own; and the
// compiled tables pick the plural form the count asks for.
class TestTranslations : public QObject {
    Q_OBJECT

    struct Message {
        QStringList forms; // one text, or one per plural form
        bool finished = true;
    };
    using Table = QMap<QString, Message>;

    // Reads the XML as a flat stream of events, not as a tree. A `message` start resets the id and
    // the message, and each `numerusform` adds one form. The `message` end stores the result under
    // its id. Fields already set stay in place until the next `message` start.
    static Table read(const QString& path, QString* error)
    {
        QFile file(path);
        // If the file cannot be opened, the error is set and an empty table is returned. The
        // caller's `QVERIFY2` then stops the row before any comparison.
        if (!file.open(QIODevice::ReadOnly)) {
            *error = file.errorString();
            return {};
        }
        Table table;
        QXmlStreamReader xml(&file);
        QString id;
        Message message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                id = xml.attributes().value(QLatin1String("id")).toString();
                message = {};
            } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                // A message counts as finished only if `type` is absent or empty. Any value in it
                // marks the message unfinished.
                message.finished = type.isEmpty();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            } else if (xml.isCharacters() && !xml.isWhitespace() && !id.isEmpty() && message.forms.isEmpty()) {
                // The plain translation's text (a numerus message's text sits in its forms).
                message.forms << xml.text().toString();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
                // A translation with no text still gets one empty form. It is then reported as
                // "empty" rather than vanishing from the form count.
                if (message.forms.isEmpty())
                    message.forms << QString();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                // `QMap::insert` replaces an earlier entry, so if an id appears twice the last
                // message wins.
                table.insert(id, message);
                // Clearing the id keeps character data between messages out of any form, because
                // the characters branch needs a non-empty id.
                id.clear();
            }
        }
        // A parse error is reported, but the part read so far is still returned; the caller fails
        // on the non-empty error.
        if (xml.hasError())
            *error = xml.errorString();
        return table;
    }

    // What a text must share with its English original: "%1", "%n" (also as "%L1"), tags and
    // entities, and how many lines it has.
    static QSet<QString> placeholders(const QString& text)
    {
        // Keeps only `%` plus the capture, so `%L1` and `%1` both give `%1`, and `%Ln` gives `%n`.
        // The result is a set, so order and repeats don't count: "%2 of %1 %1" matches "%1 of %2".
        static const QRegularExpression pattern(QStringLiteral("%L?([0-9]+|n)"));
        QSet<QString> found;
        for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
            found << QLatin1Char('%') + match.captured(1);
        return found;
    }
    static QSet<QString> markup(const QString& text)
    {
        // Keeps the whole match: `<b` and `</b` (without the closing `>`) are separate entries, as
        // are `&nbsp;` and `&#160;`.
        static const QRegularExpression pattern(QStringLiteral("</?\\s*([A-Za-z][A-Za-z0-9]*)|&([A-Za-z]+|#[0-9]+);"));
        QSet<QString> found;
        for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
            found << match.captured(0);
        return found;
    }

    static QString tablePath(const QString& table, const QString& language)
    {
        // The directory macro is a string literal joined at compile time. For example, table
        // "Reasons" and language "de" give `<dir>/Reasons_de.ts`.
        return QStringLiteral(BREVANT_I18N_DIR "/%1_%2.ts").arg(table, language);
    }

private slots:
    // Three tables by six languages make 18 rows. English is compared with itself, which still
    // checks its own texts for unfinished, empty or broken entries.
    void everyTextIsTranslatedFaithfully_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("language");
        for (const char* table : {"Localizable", "Reasons", "Quotes"})
            for (const char* language : {"en", "de", "fr", "es", "it", "pt_BR"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(table), QLatin1String(language))))
                    << table << language;
    }
    void everyTextIsTranslatedFaithfully()
    {
        QFETCH(QString, table);
        QFETCH(QString, language);
        QString error;
        const Table english = read(tablePath(table, QStringLiteral("en")), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // `read` writes `error` only on failure, so after the check above it is still empty going
        // into the second read.
        const Table translated = read(tablePath(table, language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // An empty English table would let every check below pass without looking at anything.
        QVERIFY(!english.isEmpty());

        QStringList faults;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString& id = it.key();
            const QStringList& originals = it.value().forms;
            // A missing id is reported once, and its other checks are skipped.
            if (!translated.contains(id)) {
                faults << id + QStringLiteral(": missing");
                continue;
            }
            const Message& message = translated.value(id);
            if (!message.finished)
                faults << id + QStringLiteral(": unfinished");
            // Every language here has two plural forms, as English does.
            if (message.forms.size() != originals.size())
                faults << id + QStringLiteral(": %1 forms, English has %2").arg(message.forms.size()).arg(originals.size());
            // The wanted placeholders are the union over all English forms. For example, "%n day"
            // and "%n days" give {"%n"}, and every translated form must carry exactly that set.
            QSet<QString> wanted, allowedMarkup;
            for (const QString& original : originals) {
                wanted |= placeholders(original);
                allowedMarkup |= markup(original);
            }
            // Line breaks are counted in the first English form only. `value(0)` gives an empty
            // string, and so zero lines, if English has no forms.
            const qsizetype lines = originals.value(0).count(QLatin1Char('\n'));
            for (const QString& form : message.forms) {
                // Trimming means a form made only of spaces or newlines is also reported as empty.
                if (form.trimmed().isEmpty())
                    faults << id + QStringLiteral(": empty");
                if (placeholders(form) != wanted)
                    faults << id + QStringLiteral(": placeholders differ: ") + form;
                // This is a set difference: a translation may leave out English markup, but each
                // tag or entity English lacks is a fault.
                if (!(markup(form) - allowedMarkup).isEmpty())
                    faults << id + QStringLiteral(": markup of its own: ") + form;
                if (form.count(QLatin1Char('\n')) != lines)
                    faults << id + QStringLiteral(": %1 line breaks, English has %2").arg(form.count(QLatin1Char('\n'))).arg(lines);
            }
        }
        // This is the reverse check: ids that exist only in the translated table are reported too.
        for (auto it = translated.cbegin(); it != translated.cend(); ++it)
            if (!english.contains(it.key()))
                faults << it.key() + QStringLiteral(": not in English");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The checks above catch what they should: a table with each fault is refused.
    void faultsAreFound_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("sound");
        QTest::newRow("same") << "Delete %1?" << "%1 löschen?" << true;
        QTest::newRow("dropped") << "Delete %1?" << "Löschen?" << false;
        QTest::newRow("added") << "Delete" << "%1 löschen" << false;
        QTest::newRow("count dropped") << "%n days" << "Tage" << false;
        QTest::newRow("localized count") << "%n days" << "%Ln Tage" << true;
        QTest::newRow("markup added") << "Save" << "<b>Sichern</b>" << false;
        QTest::newRow("entity added") << "Save" << "Sichern&nbsp;!" << false;
        QTest::newRow("markup kept") << "<b>Save</b>" << "<b>Sichern</b>" << true;
    }
    void faultsAreFound()
    {
        QFETCH(QString, english);
        QFETCH(QString, translation);
        QFETCH(bool, sound);
        // Mirrors only the placeholder and markup checks of the main test; form counts and line
        // breaks are not tried here.
        const bool same = placeholders(english) == placeholders(translation) &&
                          (markup(translation) - markup(english)).isEmpty();
        QCOMPARE(same, sound);
    }

    void pluralFormFollowsTheCount_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English one") << "en_US" << 1 << "year";
        QTest::newRow("English none") << "en_US" << 0 << "years";
        QTest::newRow("English many") << "en_US" << 34 << "years";
        QTest::newRow("German one") << "de_DE" << 1 << "Jahr";
        QTest::newRow("German many") << "de_DE" << 2 << "Jahre";
        // French counts zero as one.
        QTest::newRow("French none") << "fr_FR" << 0 << "an";
        QTest::newRow("French one") << "fr_FR" << 1 << "an";
        QTest::newRow("French many") << "fr_FR" << 2 << "ans";
        QTest::newRow("Spanish one") << "es_ES" << 1 << "año";
        QTest::newRow("Spanish many") << "es_ES" << 5 << "años";
        QTest::newRow("Italian one") << "it_IT" << 1 << "anno";
        QTest::newRow("Italian many") << "it_IT" << 21 << "anni";
        QTest::newRow("Brazilian one") << "pt_BR" << 1 << "ano";
        QTest::newRow("Brazilian many") << "pt_BR" << 2 << "anos";
    }
    void pluralFormFollowsTheCount()
    {
        QFETCH(QString, locale);
        QFETCH(int, count);
        QFETCH(QString, expected);
        // Switches the translator to the row's locale. It is set back to en_US at the end, so the
        // next row and later tests start from English.
        Localization::configure(QLocale(locale));
        QCOMPARE(qtTrId("motivation.label.years", count), expected);
        const QString entries = qtTrId("accessibility.calendar.day.entries", count);
        // The count must appear in the text while a literal `%1` is still there. So `%n` has been
        // filled in, and `%1` is left for a later argument.
        QVERIFY2(entries.contains(QString::number(count)) && entries.contains(QStringLiteral("%1")), qPrintable(entries));
        Localization::configure(QLocale(QStringLiteral("en_US")));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
