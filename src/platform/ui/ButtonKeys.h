#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

// Return and Enter press the focused button, whatever kind it is: Qt's buttons take only
// Space. A button that answers Return itself keeps its own answer.
class ButtonKeys : public QObject {
    Q_OBJECT
  public:
    // Once per application; later calls do nothing.
    static void install();

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    explicit ButtonKeys(QObject* parent) : QObject(parent) {}

    // The button a Return press went to as Space, waiting for its release.
    QPointer<QQuickItem> m_pressed;
    bool m_forwarding = false;
};
