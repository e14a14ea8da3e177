#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether an assistive technology (a screen reader) is listening, so views can keep controls
// that sighted users only see on hover or focus always present for it.
class AccessibilityState : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)

public:
    explicit AccessibilityState(QObject* parent = nullptr);
    ~AccessibilityState() override;

    bool isActive() const { return m_active; }
    void accessibilityActiveChanged(bool active) override;

signals:
    void activeChanged();

private:
    bool m_active = false;
};
