#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The quote-of-the-day card above the habits: shown while there are habits, until the user
// closes it for the rest of the day.
class QuoteCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its screen")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString author READ author NOTIFY changed)

public:
    explicit QuoteCard(QObject* parent = nullptr);

    bool isVisible() const { return m_visible; }
    QString text() const { return m_text; }
    QString author() const { return m_author; }

    // Shows the card (with today's quote) when there are habits and it was not closed today.
    void refresh(bool hasHabits);
    // Back in the foreground: a new day brings the card back, with the new day's quote.
    void updateWhenEnterForeground();
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    bool m_hasHabits = false;
    bool m_visible = false;
    QString m_text, m_author;
};
