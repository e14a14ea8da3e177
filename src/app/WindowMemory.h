#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QQuickWindow;

// The main window's size, place and maximised state across starts: put back before the
// window shows, within the screens there are now, and kept when it closes (not on every
// move). Wayland lets no client choose its place: there only the size and state come back.
class WindowMemory : public QObject {
    Q_OBJECT
  public:
    explicit WindowMemory(QQuickWindow* window, QObject* parent = nullptr);

    // Before the window shows; the first start keeps the window's own size.
    void restore();
    // Shows the window, maximised when it was left so.
    void show();
    // The window's normal frame and state into the preferences.
    void save();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool isNormal() const;

    QPointer<QQuickWindow> m_window;
    // The last frame the window settled at while neither maximised nor full screen: what
    // maximising leaves behind, since a maximised window's own frame is the screen.
    QRect m_normal;
    QTimer m_settle;
    bool m_maximize = false;
};
