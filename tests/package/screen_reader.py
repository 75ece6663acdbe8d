# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's walk over Runbolt through AT-SPI, in plain D-Bus calls (Gio): the message box shown at the first
# start is read once, then Add Group is pressed and the drive selector gives its chosen drive as its text.
# usage: screen_reader.py DRIVE (the mount point the Create Group window's drive selector should show)
import sys
import time

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
TEXT = "org.a11y.atspi.Text"
ACTION = "org.a11y.atspi.Action"
ROOT = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
MESSAGE = "There are no groups to show !"
ALERT = ("alert", "alert message")  # Qt names the role by its own word


def fail(why):
    print("FAIL: " + why, file=sys.stderr)
    sys.exit(1)


def accessibility_bus():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for _ in range(100):
        try:
            address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                        GLib.VariantType("(s)"), 0, 2000, None).unpack()[0]
            return Gio.DBusConnection.new_for_address_sync(
                address,
                Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
                None, None)
        except GLib.Error:
            time.sleep(0.1)
    fail("no accessibility bus came up")


bus = accessibility_bus()


def call(node, interface, method, args=None, reply=None):
    return bus.call_sync(node[0], node[1], interface, method, args, GLib.VariantType(reply) if reply else None, 0,
                         5000, None).unpack()


def prop(node, interface, name):
    return call(node, "org.freedesktop.DBus.Properties", "Get", GLib.Variant("(ss)", (interface, name)))[0]


class Node:
    def __init__(self, ref):
        self.ref = tuple(ref)
        self.name = prop(self.ref, ACCESSIBLE, "Name")
        self.role = call(self.ref, ACCESSIBLE, "GetRoleName", None, "(s)")[0]
        self.interfaces = call(self.ref, ACCESSIBLE, "GetInterfaces", None, "(as)")[0]

    def children(self):
        return [Node(child) for child in call(self.ref, ACCESSIBLE, "GetChildren", None, "(a(so))")[0]]

    def descendants(self):
        for child in self.children():
            yield child
            yield from child.descendants()

    def text(self):
        if TEXT not in self.interfaces:
            return None
        count = prop(self.ref, TEXT, "CharacterCount")
        return call(self.ref, TEXT, "GetText", GLib.Variant("(ii)", (0, count)), "(s)")[0]

    def press(self):
        if ACTION not in self.interfaces:
            fail("%s %r cannot be pressed" % (self.role, self.name))
        call(self.ref, ACTION, "DoAction", GLib.Variant("(i)", (0,)), "(b)")

    def __repr__(self):
        return "%s %r" % (self.role, self.name)


def wait_for(what, find, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
            if found is not None:
                return found
        except GLib.Error:
            pass  # a window being built or torn down while it was read
        time.sleep(0.2)
    fail("no " + what + " within %d s" % seconds)


def runbolt():
    return next((app for app in Node(ROOT).children() if app.name == "Runbolt"), None)


def first(root, role, name=None):
    return next((n for n in root.descendants() if n.role == role and (name is None or n.name == name)), None)


drive = sys.argv[1]
app = wait_for("Runbolt on the accessibility bus", runbolt)

# The first start on an empty store says so in a message box: its text is met once, and nothing hidden is offered.
box = wait_for("message box", lambda: next((w for w in app.children() if w.role in ALERT), None))
readings = []
for node in box.descendants():
    if node.name == MESSAGE:
        readings.append("%r (its name)" % node)
    if node.text() == MESSAGE:
        readings.append("%r (its text)" % node)
if len({r.rsplit(" (", 1)[0] for r in readings}) != 1:
    fail("the message is met in %d parts of the box: %s" % (len(readings), ", ".join(readings)))
ok = first(box, "push button", "OK")
if ok is None:
    fail("the message box offers no OK button")
ok.press()
wait_for("message box to close", lambda: None if any(w.role in ALERT for w in runbolt().children()) else True)

# Add Group, then the Create Group window's drive selector: named by its caption area, its drive read as its text.
add = wait_for("Add Group button", lambda: first(runbolt(), "push button", "Add Group"))
add.press()
drives = wait_for("drive selector", lambda: first(runbolt(), "combo box", "Drive/Directory"))
shown = drives.text()
if shown is None:
    fail("the drive selector gives its drive as no text: it offers %s" % ", ".join(drives.interfaces))
if shown.split(" [")[0] != drive:
    fail("the drive selector reads %r, the drive chosen is %r" % (shown, drive))
print("read %r, then the drive %r" % (MESSAGE, shown))
