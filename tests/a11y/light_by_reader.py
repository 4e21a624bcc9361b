# SPDX-License-Identifier: GPL-3.0-or-later
# The light switch and the fields of the running bench driven as an assistive tool and a student
# would, every way there is, each checked in the microammeter's reading and in the "свет" field of a
# point recorded then; and the Tab cycle once through the real window.
#
#   light_by_reader.py
#
# Runs inside run_with_orca.sh's private desktop (light_by_reader.sh starts the program with
# --seed 7 first). Prints "ok: ..." per check and exits 1 at the first failure.
import glob
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_client import Client, centre, describe, text  # noqa: E402

kLitCurrent = "1,570  мкА"  # W = 2 eV, 1000 THz, 50 mW/m², slider 1040
kDarkCurrent = "0,000  мкА"


def fail(message):
    sys.stderr.write("FAIL: %s\n" % message)
    sys.exit(1)


def ok(message):
    print("ok: " + message, flush=True)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def journal_records():
    """The point lines of the journal the program writes, each as a dict of its fields."""
    folder = os.path.join(os.environ["XDG_DATA_HOME"], "photoeffect", "journals")
    records = []
    for path in sorted(glob.glob(os.path.join(folder, "*.journal"))):
        with open(path, encoding="utf-8") as journal:
            for line in journal:
                kind, *fields = line.rstrip("\n").split("\t")
                if kind == "запись":
                    records.append(dict(field.split("=", 1) for field in fields))
    return records


bench = Client("photoeffect")
on = bench.find(role="radio button", name="включено")
off = bench.find(role="radio button", name="выключено")
microammeter = bench.find(description="Показание микроамперметра")
fields = {name: bench.find(role="spin button", name=name) for name in ("Позиция движка", "Интенсивность", "Частота")}


def checked(item):
    return "checked" in describe(item).split("{")[1].split("}")[0].split(",")


def wait_current(expected, why):
    try:
        bench.wait_for(lambda: text(microammeter) == expected, what="the reading " + expected)
    except LookupError:
        fail("%s: the microammeter reads %r, not %r" % (why, text(microammeter), expected))


def record(expected_light, why, **expected):
    before = len(journal_records())
    xdotool("key", "--clearmodifiers", "ctrl+r")
    try:
        bench.wait_for(lambda: len(journal_records()) > before, what="a new record")
    except LookupError:
        fail("%s: Ctrl+R recorded nothing" % why)
    last = journal_records()[-1]
    if last["свет"] != expected_light:
        fail("%s: the record says свет=%s" % (why, last["свет"]))
    for key, value in expected.items():
        if last[key] != value:
            fail("%s: the record says %s=%s, not %s" % (why, key, last[key], value))
    ok("%s: %s, recorded свет=%s" % (why, text(microammeter), last["свет"]))


def focus(item):
    bench.do_action(item, "SetFocus")
    bench.wait_for(lambda: "focused" in describe(item), what="the focus on " + item.get_name())


# The bench of the exercise: W = 2 eV through the dialog, 1000 THz, slider at the right end.
bench.do_action(bench.find(role="push button", name="Задать работу выхода"), "Press")
dialog = bench.find(role="dialog", name="Ввод данных -- работа выхода")
bench.set_text(bench.find(role="text", root=dialog), "2")
bench.do_action(bench.find(role="push button", name="OK", root=dialog), "Press")
bench.wait_for(lambda: "showing" not in describe(dialog), what="the dialog to close")
bench.set_value(fields["Частота"], 1000)
bench.set_value(fields["Позиция движка"], 1040)
wait_current(kDarkCurrent, "light off at start")


def by_toggle(item):
    bench.do_action(item, "Toggle")


def by_focus_and_space(item):
    focus(item)
    xdotool("key", "space")


def by_click(item):
    x, y = centre(item)
    xdotool("mousemove", str(x), str(y), "click", "1")


def by_arrow(item):
    # From the checked item, the arrow moves the selection to the other one.
    focus(off if item is on else on)
    xdotool("key", "Up")


ways = [("the Toggle action", by_toggle), ("SetFocus and Space", by_focus_and_space),
        ("a click at the item's screen position", by_click), ("the arrow key", by_arrow)]
for name, way in ways:
    for item, light, current in ((on, "включено", kLitCurrent), (off, "выключено", kDarkCurrent)):
        way(item)
        why = "%s on %s" % (name, item.get_name())
        wait_current(current, why)
        if not checked(item) or checked(on if item is off else off):
            fail("%s: the switch shows %s" % (why, "включено" if checked(on) else "выключено"))
        record(light, why)

# The fields through their value and text interfaces: held to their ranges, shown and recorded.
by_toggle(on)
bench.set_value(fields["Интенсивность"], 5000)
if text(fields["Интенсивность"]) != "500":
    fail("a value of 5000 set by a reader reads %s" % text(fields["Интенсивность"]))
bench.wait_for(lambda: text(microammeter) not in (kLitCurrent, kDarkCurrent), what="the reading at 500")
record("включено", "intensity 5000 set as a value", интенсивность="500", микроамперметр=text(microammeter))
bench.set_text(fields["Интенсивность"], "50")
bench.set_text(fields["Позиция движка"], "-40")
if text(fields["Позиция движка"]) != "0":
    fail("a text of -40 written by a reader reads %s" % text(fields["Позиция движка"]))
wait_current(kDarkCurrent, "slider -40 written as a text")
record("включено", "slider -40 written as a text", движок="0", интенсивность="50")

def is_focused(role, name):
    # One look at the focus: between two looks it may move on, or for a moment be on no object.
    now = bench.focused()
    return now is not None and (now.get_role_name(), now.get_name()) == (role, name)


# Tab and Shift+Tab with the light on, through the real window's focus.
cycle = [("push button", "начать"), ("spin button", "Позиция движка"), ("radio button", "включено"),
         ("spin button", "Интенсивность"), ("spin button", "Частота"),
         ("push button", "Задать работу выхода")]
focus(bench.find(role="push button", name="начать"))
for key, order in (("Tab", cycle[1:] + cycle[:1]), ("shift+Tab", list(reversed(cycle)))):
    for step, (role, name) in enumerate(order, 1):
        xdotool("key", key)
        try:
            bench.wait_for(lambda: is_focused(role, name), what=name)
        except LookupError:
            now = bench.focused()
            fail("%s %d: the focus is on %s, not %s %r" % (key, step, describe(now) if now else "nothing", role, name))
    ok("%s visits %s" % (key, " → ".join(name for _, name in order)))
