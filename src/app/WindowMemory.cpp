#include "WindowMemory.h"

#include "Preferences.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace {
// A maximising window reports its new frame before its new state: a frame counts once it
// held this long.
constexpr int settleMs = 400;

bool placesItself()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
} // namespace

WindowMemory::WindowMemory(QQuickWindow* window, QObject* parent)
    : QObject(parent), m_window(window)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        if (m_window && isNormal())
            m_normal = m_window->geometry();
    });
    if (!window)
        return;
    window->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_window && m_window->isVisible())
            save();
    });
}

bool WindowMemory::isNormal() const
{
    return !(m_window->windowStates() &
             (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

void WindowMemory::restore()
{
    if (!m_window)
        return;
    QList<QRect> screens;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        screens << primary->availableGeometry();
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            screens << screen->availableGeometry();
    m_normal = m_window->geometry();
    // The first start (or nothing usable kept) leaves the phone's size and the window
    // manager's place.
    const std::optional<QRect> saved = Preferences::windowGeometry();
    if (!saved)
        return;
    const QRect frame =
        WindowPlacement::fitted(*saved, screens, m_window->minimumSize(), m_window->size());
    if (placesItself())
        m_window->resize(frame.size());
    else
        m_window->setGeometry(frame);
    m_normal = m_window->geometry();
    m_maximize = Preferences::isWindowMaximized();
}

void WindowMemory::show()
{
    if (!m_window)
        return;
    // Through the QML window's own property: it applies its visibility once more as it first
    // shows, and QWindow::show() would restore the normal state.
    if (m_maximize)
        m_window->setProperty("visibility", QWindow::Maximized);
    else
        m_window->show();
}

void WindowMemory::save()
{
    if (!m_window)
        return;
    const QRect normal = isNormal() ? m_window->geometry() : m_normal;
    const bool maximized = m_window->windowStates() & Qt::WindowMaximized;
    if (Preferences::windowGeometry() == normal && Preferences::isWindowMaximized() == maximized)
        return;
    Preferences::setWindowGeometry(normal, maximized);
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        m_settle.start();
        break;
    case QEvent::Hide:
        // Closing hides the window: its last frame is kept then.
        save();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
