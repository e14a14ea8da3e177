#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Reason;

// One row of the motivation tab: the reason's number (its position) and its text.
class ReasonCell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the motivation tab")
    Q_PROPERTY(QString reasonText READ reasonText NOTIFY changed)
    Q_PROPERTY(QString reasonNumber READ reasonNumber NOTIFY changed)

public:
    explicit ReasonCell(QObject* parent = nullptr) : QObject(parent) {}

    void setup(const Reason& reason);
    QString reasonText() const { return m_text; }
    QString reasonNumber() const { return m_number; }

signals:
    void changed();

private:
    QString m_text, m_number;
};
