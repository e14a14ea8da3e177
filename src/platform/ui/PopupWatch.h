#pragma once

#include <QObject>

#include <functional>

// Calls back whenever a popup starts to open or close, or is opened or closed: the moments
// its item alone does not tell (it stays visible through the transitions).
class PopupWatch : public QObject {
    Q_OBJECT
public:
    // Watches `popup` once; `changed` runs on each of those moments.
    static void watch(QObject* popup, std::function<void()> changed);

private slots:
    void notify();

private:
    PopupWatch(QObject* popup, std::function<void()> changed);
    std::function<void()> m_changed;
};
