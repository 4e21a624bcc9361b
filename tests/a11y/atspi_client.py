# SPDX-License-Identifier: GPL-3.0-or-later
# An assistive tool's view of the running bench through AT-SPI, for the tests: finds its objects,
# does their actions, sets values and texts, reads texts and positions, and dumps the tree.
#
# As a module (run with /usr/bin/python3, whose gi has Atspi):
#
#   from atspi_client import Client
#   bench = Client("photoeffect")              # waits until the program is on the bus
#   switch = bench.find(role="radio button", name="включено")
#   bench.do_action(switch, "Toggle")
#   bench.text(bench.find(description="Показание микроамперметра"))
#
# From the shell (APP is the application's AT-SPI name, photoeffect unless --app says another;
# an object is named by its role and name, as the dump shows them):
#
#   atspi_client.py [--app APP] dump                     # the whole tree
#   atspi_client.py [--app APP] focused                  # the object with the keyboard focus
#   atspi_client.py [--app APP] do ROLE NAME ACTION      # does an action ("check", "Toggle")
#   atspi_client.py [--app APP] set-value ROLE NAME N    # sets its value
#   atspi_client.py [--app APP] focus ROLE NAME          # gives it the focus (Component.GrabFocus)
#   atspi_client.py [--app APP] describe ROLE NAME       # prints its line of the dump
#   atspi_client.py [--app APP] texts                    # every word a reader reads
#
# A dump has one line per object, indented by its depth:
#   role "name" [description] {states} @x,y wxh = value or text
# with the extents in screen pixels, the states that matter to a student (focused,
# checked, enabled, showing) and, for an object with a value or a text, what it holds.
# The texts are one line per object too, indented by its depth, with only the words:
#   role | name | description | text
# (the text of objects with a text interface: labels, fields, table cells), line
# breaks inside a text written as "\n"; the language tests search them.
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Some Atspi versions mark the interface getters deprecated; the replacements are not in others.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# How long a wait for the program's answer may take: a click, a key or an action reaches the
# program and its change comes back over the bus in well under a second, but on a loaded
# two-core machine, with other desktops beside this one, a few seconds are no fault.
kPatience = 30

kStates = [
    ("focused", Atspi.StateType.FOCUSED),
    ("checked", Atspi.StateType.CHECKED),
    ("enabled", Atspi.StateType.ENABLED),
    ("showing", Atspi.StateType.SHOWING),
]


class NotFound(LookupError):
    pass


def children(accessible):
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child


def walk(accessible, depth=0):
    """Every object under `accessible`, itself first, with its depth."""
    yield accessible, depth
    for child in children(accessible):
        yield from walk(child, depth + 1)


def role(accessible):
    return accessible.get_role_name()


def states(accessible):
    held = accessible.get_state_set()
    return [name for name, state in kStates if held.contains(state)]


def extents(accessible):
    """The object's box in screen pixels: (x, y, width, height)."""
    box = accessible.get_component_iface().get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def centre(accessible):
    x, y, w, h = extents(accessible)
    return x + w // 2, y + h // 2


def text(accessible):
    """The object's text (a label's, a field's), or its value's text, or None."""
    iface = accessible.get_text_iface()
    if iface is not None:
        return iface.get_text(0, iface.get_character_count())
    value = accessible.get_value_iface()
    if value is not None:
        return str(value.get_current_value())
    return None


def value(accessible):
    return accessible.get_value_iface().get_current_value()


def describe(accessible, depth=0):
    parts = ["  " * depth + role(accessible), '"%s"' % (accessible.get_name() or "")]
    description = accessible.get_description()
    if description:
        parts.append("[%s]" % description)
    parts.append("{%s}" % ",".join(states(accessible)))
    if accessible.get_component_iface() is not None:
        parts.append("@%d,%d %dx%d" % extents(accessible))
    held = text(accessible)
    if held is not None:
        parts.append("= " + held.replace("\n", "\\n"))
    return " ".join(parts)


def dump(root, out=None):
    """Writes the tree under `root`, one line per object (see the file's head)."""
    out = out or sys.stdout
    for accessible, depth in walk(root):
        out.write(describe(accessible, depth) + "\n")


def dump_texts(root, out=None):
    """Writes the words of the tree under `root`, one line per object (see the file's head)."""
    out = out or sys.stdout
    for accessible, depth in walk(root):
        iface = accessible.get_text_iface()
        held = iface.get_text(0, iface.get_character_count()) if iface is not None else ""
        fields = [role(accessible), accessible.get_name(), accessible.get_description(), held]
        out.write("  " * depth + " | ".join((f or "").replace("\n", "\\n") for f in fields) + "\n")


class Client:
    """The program named `app` (its AT-SPI application name) as a reader sees it."""

    def __init__(self, app="photoeffect", timeout=2 * kPatience):
        self.app_name = app
        self.app = self._wait(lambda: self._find_app(), timeout, "the application %s" % app)

    @staticmethod
    def _wait(probe, timeout, what):
        deadline = time.monotonic() + timeout
        while True:
            found = probe()
            if found is not None:
                return found
            if time.monotonic() > deadline:
                raise NotFound("%s did not appear within %d s" % (what, timeout))
            time.sleep(0.2)

    def _find_app(self):
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app.get_name() == self.app_name:
                return app
        return None

    def find_all(self, role=None, name=None, description=None, root=None):
        """Every object under `root` (the application) with that role, name and description."""
        found = []
        for accessible, _ in walk(root or self.app):
            if role is not None and accessible.get_role_name() != role:
                continue
            if name is not None and accessible.get_name() != name:
                continue
            if description is not None and accessible.get_description() != description:
                continue
            found.append(accessible)
        return found

    def find(self, role=None, name=None, description=None, root=None, timeout=kPatience):
        """The one object that fits, waiting up to `timeout` s for it to appear."""

        def probe():
            hits = self.find_all(role, name, description, root)
            if len(hits) > 1:
                raise NotFound("%d objects fit role=%r name=%r description=%r" % (len(hits), role, name, description))
            return hits[0] if hits else None

        return self._wait(probe, timeout, "role=%r name=%r description=%r" % (role, name, description))

    def focused(self):
        """The object of the application that has the keyboard focus, or None: the deepest one
        that says it is focused, since Qt gives a group whose focus proxy has the focus the state
        too."""
        found = None
        for accessible, _ in walk(self.app):
            if accessible.get_state_set().contains(Atspi.StateType.FOCUSED):
                found = accessible
        return found

    @staticmethod
    def action_names(accessible):
        iface = accessible.get_action_iface()
        if iface is None:
            return []
        return [iface.get_action_name(i) for i in range(iface.get_n_actions())]

    def do_action(self, accessible, name):
        """Does the action called `name` ("Toggle", "Press", "SetFocus"...) on the object."""
        names = self.action_names(accessible)
        if name not in names:
            raise NotFound("%s has no action %r, only %r" % (describe(accessible), name, names))
        return accessible.get_action_iface().do_action(names.index(name))

    @staticmethod
    def grab_focus(accessible):
        return accessible.get_component_iface().grab_focus()

    @staticmethod
    def set_value(accessible, number):
        return accessible.get_value_iface().set_current_value(float(number))

    @staticmethod
    def set_text(accessible, contents):
        return accessible.get_editable_text_iface().set_text_contents(contents)

    def wait_for(self, probe, timeout=kPatience, what="the condition"):
        """Waits until `probe()` is true (or not None), and returns what it gave."""
        return self._wait(lambda: probe() or None, timeout, what)


def main(argv):
    args = argv[1:]
    app = "photoeffect"
    if args[:1] == ["--app"] and len(args) > 1:
        app, args = args[1], args[2:]
    counts = {"dump": 0, "texts": 0, "focused": 0, "do": 3, "set-value": 3, "focus": 2, "describe": 2}
    if not args or args[0] not in counts or len(args) != counts[args[0]] + 1:
        sys.stderr.write(
            "usage: atspi_client.py [--app APP] dump | texts | focused | do ROLE NAME ACTION |"
            " set-value ROLE NAME N | focus ROLE NAME | describe ROLE NAME\n"
        )
        return 2
    client = Client(app)
    command = args[0]
    if command == "dump":
        dump(client.app)
        return 0
    if command == "texts":
        dump_texts(client.app)
        return 0
    if command == "focused":
        focus = client.focused()
        print(describe(focus) if focus is not None else "nothing")
        return 0
    target = client.find(role=args[1], name=args[2])
    if command == "do":
        client.do_action(target, args[3])
    elif command == "set-value":
        client.set_value(target, float(args[3]))
    elif command == "focus":
        client.grab_focus(target)
    print(describe(target))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
