#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Three-way visibility for any item, as `VisibilityState.state`: "visible"; "invisible"
// (hidden, still taking its space); "gone" (hidden, taking no space in its layout).
class VisibilityState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached property only")
    QML_ATTACHED(VisibilityState)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)

public:
    explicit VisibilityState(QObject* target);
    static VisibilityState* qmlAttachedProperties(QObject* object) { return new VisibilityState(object); }

    QString state() const;
    // Another text than the three is a programming error.
    void setState(const QString& state);

    static constexpr const char* visible = "visible";
    static constexpr const char* invisible = "invisible";
    static constexpr const char* gone = "gone";

signals:
    void stateChanged();

private:
    QPointer<QQuickItem> m_item;
};
