#include "SettledWindow.h"

#include "ModalAccessibility.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {
// How long one look waits for a frame before it looks again.
constexpr int frameWaitMs = 100;
// Frames drawn in a row with nothing moving, and for at least this long: an animation may
// leave a value alone for a frame or two.
constexpr int stillFramesNeeded = 3;
constexpr int stillMs = 250;
// QQuickLoader::Loading
constexpr int loaderLoading = 2;

bool itemMoves(const QQuickItem* item)
{
    // A popup sliding in or out is visible but not (or no longer) open.
    if (const QObject* popup = item->parent(); popup && popup->inherits("QQuickPopup")
        && item->isVisible() && !popup->property("opened").toBool())
        return true;
    if (item->inherits("QQuickStackView") && item->property("busy").toBool())
        return true;
    if (item->inherits("QQuickLoader") && item->property("status").toInt() == loaderLoading)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children)
        if (itemMoves(child))
            return true;
    return false;
}

// Lets one frame be drawn, or the wait for it run out; true when one was drawn.
bool drawFrame(QQuickWindow* window)
{
    // Swapped on the render thread: the flag outlives this call should a frame come late.
    auto swapped = std::make_shared<std::atomic<bool>>(false);
    QEventLoop loop;
    const auto done = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [swapped, &loop] {
        *swapped = true;
        loop.quit();
    }, Qt::QueuedConnection);
    QTimer::singleShot(frameWaitMs, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    QObject::disconnect(done);
    return *swapped;
}
} // namespace

bool SettledWindow::wait(QQuickWindow* window, int deadlineMs, const std::function<bool()>& unchanged)
{
    QElapsedTimer clock;
    clock.start();
    int stillFrames = 0;
    QElapsedTimer still;
    still.start();
    while (clock.elapsed() < deadlineMs) {
        // A replaced root goes once its views have let go of it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool drawn = drawFrame(window);
        if (isMoving(window) || (drawn && unchanged && !unchanged())) {
            stillFrames = 0;
            still.restart();
            continue;
        }
        if (drawn && ++stillFrames >= stillFramesNeeded && still.elapsed() >= stillMs) {
            ModalAccessibility::settle();
            QCoreApplication::processEvents();
            return true;
        }
    }
    return false;
}

bool SettledWindow::isMoving(const QQuickWindow* window)
{
    return window->contentItem() && itemMoves(window->contentItem());
}
