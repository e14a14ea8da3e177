#pragma once

#include <QObject>

// Asks the widget program to redraw. The request is kept as a counter in the shared
// container, so a widget program that is not running picks it up when it starts.
class WidgetCenter : public QObject {
    Q_OBJECT
public:
    static WidgetCenter& shared();

    void reloadAllTimelines();
    int reloadRequestCount() const { return m_requests; }
    static QString requestFilePath();

signals:
    void timelinesReloadRequested();

private:
    WidgetCenter() = default;
    int m_requests = 0;
};
