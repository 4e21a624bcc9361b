# SPDX-License-Identifier: GPL-3.0-or-later
# Where the running bench says its controls are, checked against the screen under the scale factor
# it runs at: a click at the centre of an object's extents lands on it, the object at that point is
# it, and a field's characters lie inside the field; a click on the rheostat beside the slider
# indicator moves the indicator under the pointer.
#
#   screen_positions.py
#
# Runs inside run_with_orca.sh's private desktop (screen_positions.sh starts the program under
# QT_SCALE_FACTOR first). Prints "ok: ..." per check and exits 1 at the first failure.
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_client import Atspi, Client, centre, describe, extents, text  # noqa: E402


def fail(message):
    sys.stderr.write("FAIL: %s\n" % message)
    sys.exit(1)


def inside(point, box):
    x, y = point
    left, top, width, height = box
    return left <= x < left + width and top <= y < top + height


bench = Client("photoeffect")
scale = os.environ.get("QT_SCALE_FACTOR", "1")
objects = [
    bench.find(role="push button", name="начать"),
    bench.find(role="spin button", name="Частота"),
    bench.find(role="radio button", name="включено"),
    bench.find(description="Показание микроамперметра"),
]
for accessible in objects:
    x, y = centre(accessible)
    at = bench.app.get_child_at_index(0).get_component_iface().get_accessible_at_point(x, y, Atspi.CoordType.SCREEN)
    if at is None or (at.get_role_name(), at.get_name()) != (accessible.get_role_name(), accessible.get_name()):
        fail("at %d,%d, the centre of %s, stands %s" % (x, y, describe(accessible), describe(at) if at else "nothing"))
    if not accessible.get_component_iface().contains(x, y, Atspi.CoordType.SCREEN):
        fail("%s does not contain its own centre" % describe(accessible))
    print("ok: at scale %s, %s is itself at its centre %d,%d" % (scale, describe(accessible), x, y), flush=True)

# A click at the centre of the switch's item switches the light on; a click at
# the field's centre puts the focus in it, and its characters lie inside it.
switch = objects[2]
subprocess.run(["xdotool", "mousemove", *map(str, centre(switch)), "click", "1"], check=True)
bench.wait_for(lambda: "checked" in describe(switch), what="the click to check включено")
print("ok: a click at the centre of включено's extents checks it", flush=True)
field = objects[1]
subprocess.run(["xdotool", "mousemove", *map(str, centre(field)), "click", "1"], check=True)
bench.wait_for(lambda: "focused" in describe(field), what="the click to focus Частота")
characters = field.get_text_iface()
for offset in range(characters.get_character_count()):
    box = characters.get_character_extents(offset, Atspi.CoordType.SCREEN)
    middle = (box.x + box.width // 2, box.y + box.height // 2)
    if box.width <= 0 or not inside(middle, extents(field)):
        fail("character %d of Частота at %d,%d %dx%d, outside %s" % (offset, box.x, box.y, box.width, box.height,
                                                                       describe(field)))
    if characters.get_offset_at_point(middle[0], middle[1], Atspi.CoordType.SCREEN) != offset:
        fail("the character at the middle of character %d's box is not it" % offset)
print("ok: a click at the centre of Частота's extents focuses it; its characters lie inside it", flush=True)

# The rheostat: a click 60 device-independent pixels right of the indicator
# (beyond its finger's reach) moves the indicator's centre under the pointer.
indicator = bench.find(description="Движок реостата")
slider = bench.find(role="spin button", name="Позиция движка")
x, y = centre(indicator)
target = x + round(60 * float(scale))
subprocess.run(["xdotool", "mousemove", str(target), str(y), "click", "1"], check=True)
try:
    bench.wait_for(lambda: abs(centre(indicator)[0] - target) <= 2 * float(scale), what="the indicator")
except LookupError:
    fail("a click at %d,%d on the rheostat left %s" % (target, y, describe(indicator)))
print("ok: a click on the rheostat at %d moves the indicator there (%s), the slider to %s"
      % (target, describe(indicator), text(slider)), flush=True)
