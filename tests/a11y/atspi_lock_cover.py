#!/usr/bin/python3
"""Looks at the locked app as a screen reader does, over the accessibility bus (AT-SPI).

Started by run_atspi_test.sh inside a virtual X server and a private session bus, on a store
seeded with the privacy lock on:
    atspi_lock_cover.py <brevant executable>

The app starts covered. Everything a screen reader can reach must belong to the cover or its
password dialog: not the habit, its counter, the quote or the toolbar, and nothing of it can
be found by position either.
"""
import sys

from atspi_habit_list import (Atspi, GLib, check, find, name, role, run, showing, wait_for, walk,
                              DEADLINE_START, TOOLBAR)

HIDDEN = ["Smoking", "Close quote", "without it for"] + TOOLBAR


def extents(node):
    try:
        box = node.get_extents(Atspi.CoordType.SCREEN)
        return box.x, box.y, box.width, box.height
    except GLib.Error:
        return None


def drive(app):
    # The cover's own unlock button, or the password dialog (or the alert that says it cannot
    # ask) over the cover: whichever is on top is all there is to read.
    wait_for("the lock's unlock button or dialog",
             lambda: find(app, Atspi.Role.PUSH_BUTTON, "Unlock") or
             find(app, Atspi.Role.DIALOG, prefix="Brevant is locked") or
             find(app, Atspi.Role.DIALOG, prefix="Unlocking"), DEADLINE_START)
    nodes = list(walk(app))
    names = [name(n) for n in nodes]
    print("reachable: " + " | ".join(n for n in names if n))
    for hidden in HIDDEN:
        leaked = [n for n in names if hidden.lower() in n.lower()]
        check(not leaked, "nothing reachable reads %r (%s)" % (hidden, leaked))
    check(len(nodes) < 60, "only the cover's few objects are reachable (%d)" % len(nodes))

    # A look-up by position over the whole window finds only the cover's objects.
    window = next((n for n in nodes if role(n) == Atspi.Role.FRAME), None)
    box = extents(window) if window else None
    check(box is not None, "the window has a place on the screen")
    x0, y0, width, height = box
    for fy in (0.2, 0.4, 0.6, 0.8):
        for fx in (0.25, 0.5, 0.75):
            try:
                hit = window.get_accessible_at_point(int(x0 + fx * width), int(y0 + fy * height),
                                                     Atspi.CoordType.SCREEN)
            except GLib.Error:
                hit = None
            text = name(hit) if hit is not None else ""
            check(not any(h.lower() in text.lower() for h in HIDDEN),
                  "the point at %.2f, %.2f reads nothing beneath the cover (%r)" % (fx, fy, text))
    shown = [name(n) for n in nodes if showing(n) and name(n)]
    check(any("lock" in n.lower() for n in shown), "what is on top speaks of the lock")


if __name__ == "__main__":
    sys.exit(run(drive, "atspi_lock_cover.py"))
