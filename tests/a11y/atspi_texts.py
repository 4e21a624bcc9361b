# SPDX-License-Identifier: GPL-3.0-or-later
# Writes what an assistive tool reads of a running program through AT-SPI:
# every object of the application's accessible tree, one a line, indented by
# its depth, as
#
#   role | name | description | text
#
# (the text for objects with a text interface: labels, fields, table cells),
# with line breaks inside a text written as "\n". Run with /usr/bin/python3,
# whose gi has Atspi, on the session bus that the program's accessibility
# bus belongs to:
#
#   atspi_texts.py [APP] [SECONDS]
#
# APP is the application's name on the bus (default photoeffect); the tool
# waits up to SECONDS (default 20) for it to appear. Exit status 1 when it
# does not.
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)


def application(name, seconds):
    deadline = time.monotonic() + seconds
    while True:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)


def text_of(accessible):
    try:
        text = accessible.get_text_iface()
    except Exception:
        return ""
    if text is None:
        return ""
    return text.get_text(0, text.get_character_count())


def one_line(value):
    return (value or "").replace("\n", "\\n")


def walk(accessible, depth, out):
    fields = [accessible.get_role_name(), accessible.get_name(), accessible.get_description(),
              text_of(accessible)]
    out.write("  " * depth + " | ".join(one_line(f) for f in fields) + "\n")
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "photoeffect"
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
    app = application(name, seconds)
    if app is None:
        print(f"atspi_texts.py: no application {name} on the accessibility bus", file=sys.stderr)
        return 1
    walk(app, 0, sys.stdout)
    return 0


if __name__ == "__main__":
    sys.exit(main())
