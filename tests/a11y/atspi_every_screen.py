#!/usr/bin/python3
"""Walks every screen of the app as a screen reader gets it, over the accessibility bus (AT-SPI).

Started by run_atspi_test.sh inside a virtual X server and a private session bus, on a store
seeded with something in every list:
    atspi_every_screen.py <a11y_screen_walker executable>

The walker shows one screen after another in one window and says what the eye sees of its
buttons; for each screen the whole accessible tree is read once, and every fault found is
kept (the walk never stops at the first):
  - a control (it can be pressed, toggled or focused), or an open dialog, without a name;
  - a name or description that leaks a script value ("undefined", "null", "[object", "NaN"),
    markup, or a string table's raw id ("button.ok");
  - a control that can be reached while an open dialog covers it;
  - a check box, toggle or radio button that does not say it can be checked, and a group of
    tabs or segments none of which says it is the chosen one;
  - a button that looks unavailable but reads as available, or that looks on but does not
    read as checked.
The faults are printed grouped by screen; any fault fails the run.
"""
import os
import re
import select
import sys

from atspi_habit_list import Atspi, Failure, GLib, action_names, run

DEADLINE_SCREEN = 40.0  # seconds for the walker to show and settle one screen
DEPTH_LIMIT = 80

PRESS_ACTIONS = {"press", "activate", "click", "toggle"}
CHECKABLE_ROLES = {Atspi.Role.CHECK_BOX, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.RADIO_BUTTON,
                   Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM}
# Of these only one in a group is the chosen one, and one always is.
CHOICE_ROLES = {Atspi.Role.PAGE_TAB, Atspi.Role.RADIO_BUTTON, Atspi.Role.TOGGLE_BUTTON,
                Atspi.Role.RADIO_MENU_ITEM}
# Qt marks every text, page and scroll bar focusable by its role alone: none of them is a
# control for that. A scroll bar is announced with the list it scrolls.
FOCUSABLE_BY_ROLE = {Atspi.Role.LABEL, Atspi.Role.STATIC, Atspi.Role.HEADING, Atspi.Role.PAGE_TAB,
                     Atspi.Role.SCROLL_BAR}
BUTTON_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.CHECK_BOX,
                Atspi.Role.RADIO_BUTTON, Atspi.Role.PAGE_TAB, Atspi.Role.MENU_ITEM, Atspi.Role.LINK}
State = Atspi.StateType

LEAKS = [
    (re.compile(r"\bundefined\b"), "a script's 'undefined'"),
    (re.compile(r"\bnull\b"), "a script's 'null'"),
    (re.compile(r"\bNaN\b"), "a script's 'NaN'"),
    (re.compile(r"\[object"), "a script object"),
    (re.compile(r"<[A-Za-z/]"), "markup"),
    (re.compile(r"^[a-z][a-z0-9]*(?:_[a-z0-9]+)*(?:\.[a-z0-9]+(?:_[a-z0-9]+)*)+$"),
     "a raw string id"),
]


class Node:
    """What one accessible object says, read once."""

    def __init__(self, accessible, parent):
        self.parent = parent
        self.children = []
        self.role = self._ask(accessible.get_role, None)
        self.role_name = self._ask(accessible.get_role_name, "?")
        self.name = self._ask(accessible.get_name, "") or ""
        self.description = self._ask(accessible.get_description, "") or ""
        states = self._ask(accessible.get_state_set, None)
        self.states = set(states.get_states()) if states is not None else set()
        self.actions = {a.lower() for a in action_names(accessible)}

    @staticmethod
    def _ask(call, fallback):
        try:
            return call()
        except GLib.Error:
            return fallback

    @property
    def visible(self):
        return State.VISIBLE in self.states

    @property
    def showing(self):
        return State.SHOWING in self.states and State.VISIBLE in self.states

    @property
    def pressable(self):
        return bool(self.actions & PRESS_ACTIONS)

    @property
    def reachable(self):
        """Whether a screen reader's focus or review lands on it."""
        return self.pressable or State.FOCUSABLE in self.states

    @property
    def control(self):
        """Whether it is there to be used: pressed, toggled, or focused to type or choose."""
        if self.pressable:
            return True
        return State.FOCUSABLE in self.states and self.role not in FOCUSABLE_BY_ROLE

    @property
    def enabled(self):
        return State.ENABLED in self.states or State.SENSITIVE in self.states

    @property
    def chosen(self):
        return bool(self.states & {State.CHECKED, State.PRESSED, State.SELECTED})

    def inside(self, other):
        node = self
        while node is not None:
            if node is other:
                return True
            node = node.parent
        return False

    def describe(self):
        """The role and name; for one without a name, the first text inside it."""
        text = "%s %r" % (self.role_name, self.name) if self.name else "%s without a name" % self.role_name
        if not self.name:
            inner = next((n.name for n in self.descendants() if n.name), "")
            if inner:
                text += " holding %r" % inner
        return text

    def where(self):
        """The nearest named object around it, if any but the window."""
        outer = self.parent
        while outer is not None and not outer.name:
            outer = outer.parent
        if outer is None or outer.role == Atspi.Role.FRAME:
            return ""
        return "in %s %r" % (outer.role_name, outer.name)

    def descendants(self):
        for child in self.children:
            yield child
            yield from child.descendants()


def read_tree(accessible, parent=None, depth=0):
    """The whole tree below `accessible`, skipping objects that vanish meanwhile."""
    node = Node(accessible, parent)
    if depth >= DEPTH_LIMIT:
        return node
    try:
        count = accessible.get_child_count()
    except GLib.Error:
        return node
    for i in range(count):
        try:
            child = accessible.get_child_at_index(i)
        except GLib.Error:
            continue
        if child is not None:
            node.children.append(read_tree(child, node, depth + 1))
    return node


def leaks(text):
    return [what for pattern, what in LEAKS if pattern.search(text.strip())]


def faults_of(root, dimmed, on):
    """Every fault of one screen's tree as (kind, what, where); the walker's `dimmed` and `on`
    are names of buttons that look unavailable, and that look on."""
    nodes = [root] + list(root.descendants())
    faults = []

    def fault(kind, node=None, what=None):
        faults.append((kind, what if what is not None else node.describe(), node.where() if node else ""))

    # The object a screen reader would be on: shown as the window shows it now.
    dialogs = [n for n in nodes if n.role == Atspi.Role.DIALOG and n.showing]
    top_dialogs = [d for d in dialogs if not any(d is not o and d.inside(o) for o in dialogs)]

    for node in nodes:
        if not node.visible:
            continue
        if node.control and not node.name.strip():
            fault("control without a name", node)
        elif node.role == Atspi.Role.DIALOG and node.showing and not node.name.strip():
            # The focus enters it first: a screen reader announces only "dialog".
            fault("dialog without a name", node)
        for field, text in (("name", node.name), ("description", node.description)):
            for what in leaks(text):
                fault("%s with %s" % (field, what), node, "%s (%s %r)" % (node.describe(), field, text))
        # A check box, radio button or toggle is read as checked or not by its role (Qt 6.4
        # never sends CHECKABLE); anything else that says checked must say it can be, or be a
        # tab that also says it is the selected one.
        if (State.CHECKED in node.states and node.role not in CHECKABLE_ROLES and
                State.CHECKABLE not in node.states and
                not (node.role == Atspi.Role.PAGE_TAB and State.SELECTED in node.states)):
            fault("says checked but not that it can be checked, so the state goes unread", node)
        if node.reachable and node.showing and top_dialogs and not any(node.inside(d) for d in top_dialogs):
            fault("reachable beneath the open " + top_dialogs[0].describe(), node)

    # Two layers that both offer controls: a screen reader cannot tell which one is on top.
    offering = [d for d in top_dialogs if any(n.control and n.showing for n in d.descendants())]
    if len(offering) > 1:
        fault("dialogs offering controls at once", what=", ".join(repr(d.name) for d in offering))

    # Tabs and segments: one of a group is always the chosen one.
    for node in nodes:
        # Pressable: Qt gives a page of a stack the role of a tab too.
        group = [c for c in node.children if c.visible and c.pressable and
                 (c.role in CHOICE_ROLES or (node.role == Atspi.Role.PAGE_TAB_LIST and State.CHECKABLE in c.states))]
        if len(group) >= 2 and not any(c.chosen for c in group):
            fault("none of %d choices reads as chosen" % len(group), node)

    # What the eye sees against what is read: by name, as many as the walker saw. Those
    # scrolled out of the window count too: Qt reads them as not visible.
    # An unavailable one offers no action: it still counts by its role (a delegate's is a
    # list item).
    buttons = [n for n in nodes if n.pressable or n.control or n.role in BUTTON_ROLES or
               n.role == Atspi.Role.LIST_ITEM]
    for name in sorted(set(dimmed)):
        matching = [n for n in buttons if n.name == name]
        if not matching:
            fault("looks unavailable, yet no control reads so", what=repr(name))
        elif sum(1 for n in matching if not n.enabled) < dimmed.count(name):
            fault("looks unavailable but reads as available", matching[0])
    for name in sorted(set(on)):
        matching = [n for n in nodes if n.name == name]
        if not matching:
            fault("looks on, yet nothing reads so", what=repr(name))
        elif sum(1 for n in matching if n.chosen) < on.count(name):
            fault("looks on but does not read as checked", matching[0])
    return faults


def report(label, faults):
    """One screen's faults, those of a kind in one place on one line when there are many."""
    print("\n%s" % label)
    places = {}
    for kind, what, where in faults:
        places.setdefault((kind, where), []).append(what)
    for (kind, where), whats in places.items():
        counted = {}
        for what in whats:
            counted[what] = counted.get(what, 0) + 1
        items = ["%s%s" % (what, " (%d times)" % times if times > 1 else "") for what, times in counted.items()]
        place = " " + where if where else ""
        if len(items) > 3:
            print("  - %s%s: %d of them: %s, ..." % (kind, place, len(whats), ", ".join(items[:3])))
        else:
            for item in items:
                print("  - %s%s: %s" % (kind, place, item))


class Walker:
    """The walker's reports, line by line, each with a deadline."""

    def __init__(self, process):
        self.process = process
        self.buffer = b""

    def line(self, deadline):
        while b"\n" not in self.buffer:
            ready, _, _ = select.select([self.process.stdout], [], [], deadline)
            if not ready:
                raise Failure("the walker said nothing for %.0f s" % deadline)
            chunk = os.read(self.process.stdout.fileno(), 4096)
            if not chunk:
                raise Failure("the walker ended early with exit code %s" % self.process.wait())
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode(errors="replace")

    def next_screen(self):
        """(label, dimmed names, on names) of the screen now shown, or None after the last."""
        dimmed, on = [], []
        while True:
            kind, _, text = self.line(DEADLINE_SCREEN).partition(" ")
            if kind == "done":
                return None
            if kind == "dimmed":
                dimmed.append(text)
            elif kind == "on":
                on.append(text)
            elif kind == "screen":
                return text, dimmed, on

    def go_on(self):
        self.process.stdin.write(b"next\n")
        self.process.stdin.flush()


def drive(app, process):
    walker = Walker(process)
    by_screen = []
    while True:
        screen = walker.next_screen()
        if screen is None:
            break
        label, dimmed, on = screen
        tree = read_tree(app)
        faults = faults_of(tree, dimmed, on)
        by_screen.append((label, faults))
        print("walked %s: %d objects, %d faults" % (label, 1 + sum(1 for _ in tree.descendants()), len(faults)),
              flush=True)
        walker.go_on()

    total = 0
    for label, faults in by_screen:
        if faults:
            report(label, faults)
        total += len(faults)
    failing = sum(1 for _, faults in by_screen if faults)
    print("\n%d screens walked, %d with faults, %d faults" % (len(by_screen), failing, total))
    if not by_screen:
        raise Failure("the walker showed no screen")
    if total:
        raise Failure("%d faults on %d of %d screens" % (total, failing, len(by_screen)))


if __name__ == "__main__":
    sys.exit(run(drive, "atspi_every_screen.py", piped=True))
