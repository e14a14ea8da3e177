#pragma once

#include <QList>
#include <QRect>

// Where a window left at `saved` opens on the screens there are now (their available areas,
// the primary first): on the screen it overlaps most, shrunk to fit it and moved wholly onto
// it; centred on the primary screen when it overlaps none (a monitor was unplugged). A size
// that is no size takes `fallback`; none is smaller than `minimum` unless the screen is.
class WindowPlacement {
  public:
    static QRect fitted(const QRect& saved, const QList<QRect>& screens, const QSize& minimum,
                        const QSize& fallback);
};
