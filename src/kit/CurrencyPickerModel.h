#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The currency wheel: every common currency code, and the chosen row.
class CurrencyPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by ActionSheet")
    Q_PROPERTY(QStringList codes READ codes CONSTANT)
    Q_PROPERTY(int selectedRow READ selectedRow WRITE setSelectedRow NOTIFY selectedRowChanged)

public:
    // Starts on `currentCode`'s row; an unknown code starts on the first row.
    explicit CurrencyPickerModel(const QString& currentCode, QObject* parent = nullptr);

    QStringList codes() const;
    int selectedRow() const { return m_row; }
    void setSelectedRow(int row);
    QString selectedCode() const { return codes().value(m_row); }

signals:
    void selectedRowChanged();

private:
    int m_row = 0;
};
