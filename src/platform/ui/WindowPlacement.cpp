/*
 * Computes where a restored window opens. It picks the screen that shares the largest area with
 * the saved frame, clamps the size between the minimum and that screen's size, and slides the
 * frame onto it. When nothing overlaps, it centres the frame on the first non-empty screen.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace {
qint64 area(const QRect& rect)
{
    // Empty rects count as zero, so a screen that merely touches the frame never wins.
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

int fit(int length, int minimum, int room)
{
    // The screen's room wins over the minimum: length 300, minimum 400 and room 350 give 350.
    return std::min(std::max(length, minimum), room);
}
} // namespace

QRect WindowPlacement::fitted(const QRect& saved, const QList<QRect>& screens, const QSize& minimum,
                              const QSize& fallback)
{
    const QSize size = saved.width() > 0 && saved.height() > 0 ? saved.size() : fallback;
    const QRect wanted(saved.topLeft(), size);
    QRect screen;
    qint64 overlap = 0;
    for (const QRect& candidate : screens) {
        const qint64 shared = area(candidate.intersected(wanted));
        // The comparison is strictly greater, so on a tie the earlier screen in the list keeps the
        // choice.
        if (shared > overlap) {
            overlap = shared;
            screen = candidate;
        }
    }
    const bool onScreen = overlap > 0;
    if (!onScreen) {
        const auto usable = std::find_if(screens.cbegin(), screens.cend(),
                                         [](const QRect& s) { return !s.isEmpty(); });
        if (usable == screens.cend())
            return QRect(QPoint(0, 0), size.expandedTo(minimum));
        screen = *usable;
    }
    const int width = fit(size.width(), minimum.width(), screen.width());
    const int height = fit(size.height(), minimum.height(), screen.height());
    if (!onScreen)
        return QRect(screen.x() + (screen.width() - width) / 2,
                     screen.y() + (screen.height() - height) / 2, width, height);
    // Example: the screen spans 0 to 1920, the width is 800 and the wanted x is 1500. x clamps to
    // 1120, so the right edge meets the screen's edge.
    const int x = std::clamp(wanted.x(), screen.x(), screen.x() + screen.width() - width);
    const int y = std::clamp(wanted.y(), screen.y(), screen.y() + screen.height() - height);
    return QRect(x, y, width, height);
}
