#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

// Hands a link on as a second start of the app does: to the running app, or else by starting
// the app with it. Used by the delivery run for a click on one of its notifications, with the
// token the desktop gave for raising the window passed in XDG_ACTIVATION_TOKEN.
class LinkHandover : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // `done` comes once the link was handed on or the app started (or neither could be).
    void open(const QUrl& link, const QString& activationToken, const std::function<void()>& done);
    bool isBusy() const { return m_starting > 0; }

  private:
    void startApp(const QUrl& link, const std::function<void()>& done);

    int m_starting = 0;
};
