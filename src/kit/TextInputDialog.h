#pragma once

#include "TextValidationRule.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QString>

#include <functional>

// The outcome of a text-input dialog.
struct TextInputResult {
    enum class Kind { ok, cancel };
    Kind kind = Kind::cancel;
    QString text;
};

// A dialog asking for one line of text: OK is enabled only while the rule accepts the text,
// and Return is refused otherwise. Shown by the shell's dialog presenter; tests answer it
// through its actions.
class TextInputDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the screens")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString cancelButtonTitle READ cancelButtonTitle CONSTANT)
    Q_PROPERTY(QString okButtonTitle READ okButtonTitle CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool okEnabled READ isOkEnabled NOTIFY okEnabledChanged)
    Q_PROPERTY(int capitalization READ capitalization CONSTANT)
    Q_PROPERTY(bool autoCapitalize READ autoCapitalizes CONSTANT)
    Q_PROPERTY(bool decimalKeypad READ hasDecimalKeypad CONSTANT)
    Q_PROPERTY(bool selectAllOnShow READ selectsAllOnShow CONSTANT)
    Q_PROPERTY(QString tintColor READ tintColor CONSTANT)

public:
    enum Capitalization { none, words, sentences };
    Q_ENUM(Capitalization)

    TextInputDialog(QString title, QString message, QString cancelButtonTitle,
                    QString okButtonTitle, TextValidationRule rule,
                    std::function<void(TextInputDialog&)> textFieldConfiguration,
                    std::function<void(const TextInputResult&)> onCompletion,
                    QObject* parent = nullptr);

    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QString cancelButtonTitle() const { return m_cancelTitle; }
    QString okButtonTitle() const { return m_okTitle; }
    QString text() const { return m_text; }
    void setText(const QString& text);
    bool isOkEnabled() const { return m_okEnabled; }
    int capitalization() const { return m_capitalization; }
    bool autoCapitalizes() const { return m_capitalization != none; }
    bool hasDecimalKeypad() const { return m_decimalKeypad; }
    bool selectsAllOnShow() const { return m_selectAll; }
    QString tintColor() const { return m_tint; }

    // Field set-up, as the configuration function and the kit helpers use it.
    void setCapitalization(Capitalization value) { m_capitalization = value; }
    void setDecimalKeypad(bool value) { m_decimalKeypad = value; }
    void setSelectAllOnShow(bool value) { m_selectAll = value; }
    void setTintColor(const QString& value) { m_tint = value; }

    // The two actions; each answers once.
    Q_INVOKABLE void ok();
    Q_INVOKABLE void cancel();
    // Return in the field: the rule's verdict; an accepted text also confirms.
    Q_INVOKABLE bool returnPressed();
    bool isFinished() const { return m_finished; }

signals:
    void textChanged();
    void okEnabledChanged();
    void finished();

private:
    void finish(const TextInputResult& result);

    QString m_title, m_message, m_cancelTitle, m_okTitle, m_text, m_tint;
    TextValidationRule m_rule;
    std::function<void(const TextInputResult&)> m_completion;
    bool m_okEnabled = false;
    bool m_finished = false;
    bool m_decimalKeypad = false;
    bool m_selectAll = false;
    int m_capitalization = none;
};
