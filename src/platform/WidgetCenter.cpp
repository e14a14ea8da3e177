#include "WidgetCenter.h"

#include "AppGroup.h"
#include "Clock.h"

#include <QFile>

WidgetCenter& WidgetCenter::shared()
{
    static WidgetCenter instance;
    return instance;
}

void WidgetCenter::reloadAllTimelines()
{
    ++m_requests;
    // The file's content is the moment of the request; the widget watches the file.
    const QString path = requestFilePath();
    if (!path.isEmpty() && AppGroup::ensurePrivateFile(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray::number(Clock::now().toMSecsSinceEpoch()));
    }
    emit timelinesReloadRequested();
}

QString WidgetCenter::requestFilePath()
{
    return AppGroup::containerFile(QStringLiteral("widget-reload"));
}
