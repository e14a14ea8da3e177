#!/usr/bin/python3
"""Drives the habit list as a screen reader does, over the accessibility bus (AT-SPI).

Started by run_atspi_test.sh inside a virtual X server and a private session bus:
    atspi_habit_list.py <brevant executable>

Starts the accessibility bus and the app, then: finds every toolbar button by name, reads
the habit card's name, checks that labels, the quote and progress are exposed, opens the
card's menu through the "More" button's press action and chooses an action through its
own, and closes the quote through its button's press action. Every wait has a deadline;
everything started here is ended here.
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The introspection data marks the classic interface calls deprecated; they are what 2.46 has.
warnings.filterwarnings("ignore", category=DeprecationWarning)

DEADLINE_START = 20.0  # seconds for the app to show its list on the bus
DEADLINE_STEP = 6.0  # seconds for the effect of one action
TOOLBAR = ["Settings", "Edit", "Add habit"]
MENU = ["New diary entry", "Share progress", "Habit settings"]


class Failure(Exception):
    pass


def wait_for(what, probe, deadline):
    end = time.monotonic() + deadline
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def start(args, env=None, log=None, piped=False):
    # Its own process group, so the whole group can be ended however it went.
    return subprocess.Popen(args, env=env, start_new_session=True,
                            stdin=subprocess.PIPE if piped else None,
                            stdout=subprocess.PIPE if piped else subprocess.DEVNULL,
                            stderr=log or subprocess.DEVNULL)


def stop(process):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=3)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


def app_on_bus(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                # Always ask the app, never a cache that may lag behind.
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        except GLib.Error:
            continue
    return None


def walk(node, depth=0):
    """Every accessible below `node` (depth first), skipping what vanishes meanwhile."""
    if node is None or depth > 60:
        return
    yield node
    try:
        count = node.get_child_count()
    except GLib.Error:
        return
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            continue
        yield from walk(child, depth + 1)


def role(node):
    try:
        return node.get_role()
    except GLib.Error:
        return None


def name(node):
    try:
        return node.get_name() or ""
    except GLib.Error:
        return ""


def showing(node):
    try:
        return node.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def find(app, wanted_role, wanted_name=None, prefix=None):
    for node in walk(app):
        if role(node) != wanted_role or not showing(node):
            continue
        text = name(node)
        if wanted_name is not None and text == wanted_name:
            return node
        if prefix is not None and text.startswith(prefix):
            return node
    return None


def action_names(node):
    try:
        if "Action" not in node.get_interfaces():
            return []
        return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]
    except GLib.Error:
        return []


def text_of(node):
    """The text through the text interface, or None where the label has none."""
    try:
        if "Text" not in node.get_interfaces():
            return None
        return Atspi.Text.get_text(node, 0, -1)
    except GLib.Error:
        return None


def press(node):
    names = action_names(node)
    if "Press" not in names:
        raise Failure("%r has no press action, only %s" % (name(node), names))
    if not Atspi.Action.do_action(node, names.index("Press")):
        raise Failure("pressing %r was refused" % name(node))


def check(condition, message):
    if not condition:
        raise Failure(message)
    print("ok   " + message)


def drive(app):
    button = Atspi.Role.PUSH_BUTTON
    wait_for("the toolbar", lambda: find(app, button, "Add habit"), DEADLINE_START)

    # Every toolbar button by its name, each pressable.
    for title in TOOLBAR:
        node = find(app, button, title)
        check(node is not None, "toolbar button %r is there" % title)
        check("Press" in action_names(node), "toolbar button %r can be pressed" % title)

    # The card: one button named after the habit, its counter, goal and progress.
    card = wait_for("the habit card", lambda: find(app, button, prefix="Smoking, "), DEADLINE_STEP)
    card_name = name(card)
    print("card reads: " + card_name)
    check("without it for 2 days, 4 hours" in card_name, "the card reads its counter")
    check("current goal" in card_name and "%" in card_name, "the card reads its goal and progress")

    # Labels: the quote card reads its quote and author.
    labels = [n for n in walk(app) if role(n) in (Atspi.Role.STATIC, Atspi.Role.LABEL) and showing(n)]
    quote = next((n for n in labels if " – " in name(n)), None)
    check(quote is not None, "the quote card reads its quote and author")
    # Qt's Quick labels carry their text as their name; newer Qt adds the text interface.
    for node in labels:
        check(name(node) != "" or text_of(node), "label %r reads its text" % name(node))
    texts = sum(1 for node in labels if text_of(node))
    print("info %d of %d labels also expose the text interface" % (texts, len(labels)))

    # The card's menu through the "More" button inside it.
    more = find(app, button, "Actions for Smoking")
    check(more is not None, "the card has a named menu button")
    press(more)
    for title in MENU:
        wait_for("menu action %r" % title, lambda: find(app, Atspi.Role.MENU_ITEM, title),
                 DEADLINE_STEP)
        check(True, "menu action %r is there" % title)
    press(find(app, Atspi.Role.MENU_ITEM, MENU[0]))
    wait_for("the menu to close", lambda: find(app, Atspi.Role.MENU_ITEM, MENU[0]) is None,
             DEADLINE_STEP)
    check(True, "a menu action is chosen through its press action and the menu closes")

    # The diary editor opened over the list: the list beneath is out of reach until it closes.
    wait_for("the diary editor's Cancel button", lambda: find(app, button, "Cancel"), DEADLINE_STEP)
    cancel = find(app, button, "Cancel")
    check(find(app, button, "Close quote") is None, "the list beneath the open editor is out of reach")
    press(cancel)
    wait_for("the list to come back", lambda: find(app, button, "Close quote"), DEADLINE_STEP)

    # The quote's close button: pressing it through its action hides the quote.
    close = find(app, button, "Close quote")
    check(close is not None, "the quote has a named close button")
    press(close)
    wait_for("the quote to close", lambda: find(app, button, "Close quote") is None, DEADLINE_STEP)
    check(True, "pressing 'Close quote' closes the quote")

    # The card is still the same single element, pressable.
    card = find(app, button, prefix="Smoking, ")
    check(card is not None, "the card is still there")
    press(card)
    check(True, "the card can be pressed")


def run(drive, script, piped=False):
    """Starts the accessibility bus and the app, hands the app's node to `drive`, and ends
    everything it started, however it went. With `piped`, the app's standard input and output
    are pipes and `drive` gets the app's process too, to talk to it."""
    if len(sys.argv) != 2:
        print("usage: %s <brevant executable>" % script, file=sys.stderr)
        return 2
    Atspi.set_timeout(3000, 20000)
    launcher = app = None
    log = tempfile.TemporaryFile()
    try:
        launcher = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_ACCESSIBILITY="1")
        wait_for("the accessibility bus launcher", lambda: launcher.poll() is None and launched(), 10)
        wait_for("the accessibility bus", bus_ready, 10)
        app = start([sys.argv[1]], env, log, piped)
        node = wait_for("the app on the accessibility bus",
                        lambda: app.poll() is None and app_on_bus(app.pid) or
                        (app.poll() is not None and fail_app(app)), DEADLINE_START)
        if piped:
            drive(node, app)
        else:
            drive(node)
            check(app.poll() is None, "the app is still running")
        return 0
    except Failure as failure:
        print("FAIL " + str(failure), file=sys.stderr)
        return 1
    finally:
        stop(app)
        stop(launcher)
        log.seek(0)
        errors = log.read().decode(errors="replace").strip()
        if errors:
            print("app said:\n" + errors, file=sys.stderr)


def launched():
    """Whether our launcher answers for the accessibility bus (asked before any client call,
    so the session bus does not start a launcher of its own)."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "NameHasOwner",
                              GLib.Variant("(s)", ("org.a11y.Bus",)), GLib.VariantType("(b)"),
                              Gio.DBusCallFlags.NONE, 2000, None)
    return reply.unpack()[0]


def bus_ready():
    try:
        Atspi.get_desktop(0).get_child_count()
        return True
    except GLib.Error:
        return False


def fail_app(process):
    raise Failure("the app ended early with exit code %d" % process.returncode)


if __name__ == "__main__":
    sys.exit(run(drive, "atspi_habit_list.py"))
