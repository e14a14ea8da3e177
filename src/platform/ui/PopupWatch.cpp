/*
 * Attaches at most one watcher as a direct child of a popup, so the watcher is destroyed with it.
 * The popup's show, hide, opened and visible signals each run the stored callback, which is
 * skipped when empty.
 */
#include "PopupWatch.h"

PopupWatch::PopupWatch(QObject* popup, std::function<void()> changed)
    : QObject(popup), m_changed(std::move(changed))
{
    // Qt's popup classes are private: their signals are found by name.
    for (const char* signal : {SIGNAL(aboutToShow()), SIGNAL(aboutToHide()), SIGNAL(openedChanged()),
                               SIGNAL(visibleChanged())})
        connect(popup, signal, this, SLOT(notify()));
}

void PopupWatch::watch(QObject* popup, std::function<void()> changed)
{
    if (popup && !popup->findChild<PopupWatch*>(QString(), Qt::FindDirectChildrenOnly))
        new PopupWatch(popup, std::move(changed));
}

void PopupWatch::notify()
{
    if (m_changed)
        m_changed();
}
