#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The app's named colours ("habitColor1" … "habitColor21" and the card and control colours),
// each with a light and a dark value, looked up by name from C++ and QML.
class NamedColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY darkChanged)

public:
    static NamedColors& shared();
    static NamedColors* create(class QQmlEngine*, class QJSEngine*) { return &shared(); }

    // The colour in the current appearance; invalid when no colour has that name.
    Q_INVOKABLE QColor color(const QString& name) const;
    static QColor color(const QString& name, bool dark);
    static bool exists(const QString& name);
    static constexpr int habitColorCount = 21;

    bool isDark() const { return m_dark; }
    void setDark(bool dark);

signals:
    void darkChanged();

private:
    NamedColors() = default;
    bool m_dark = false;
};
