#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One row of a settings table: a navigation row (title, detail at the right, icon, tap
// action) or a switch row (title, value, icon, change action). `key` names it for tests and
// for the view's object names.
struct TableRow {
    QString key;
    QString title;
    QString detail;
    QString icon;
    QColor iconColor;
    bool isSwitch = false;
    bool value = false;
    std::function<void()> action;
    std::function<void(bool)> onChange;
    // Read out after the title where the row shows its value only as a picture (the habit's
    // icon, its colour).
    QString spokenDetail = {};
};

struct TableSection {
    QString title;
    QString footer;
    QList<TableRow> rows;
};

// The declarative contents of a settings screen: sections of rows, replaced as a whole
// whenever the screen rebuilds them; the view draws `sections` and reports taps and flips.
class TableContents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a settings screen")
    Q_PROPERTY(QVariantList sections READ sections NOTIFY contentsChanged)

public:
    static constexpr int rowHeight = 56;

    explicit TableContents(QObject* parent = nullptr);

    void setSections(const QList<TableSection>& sections);
    const QList<TableSection>& tableSections() const { return m_sections; }
    QVariantList sections() const { return m_variant; }
    // The row named so, or none.
    const TableRow* row(const QString& key) const;

    Q_INVOKABLE void selectRow(int section, int row);
    Q_INVOKABLE void setSwitch(int section, int row, bool value);
    // By name, as tests and keyboard shortcuts reach a row; false when there is none.
    bool activate(const QString& key);
    bool flip(const QString& key, bool value);

signals:
    void contentsChanged();

private:
    const TableRow* rowAt(int section, int row) const;

    QList<TableSection> m_sections;
    QVariantList m_variant;
};
