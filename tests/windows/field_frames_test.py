#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The amount fields' frames under Wine's themed look, as a Windows user sees
them: beside plain edit boxes built against the same static Qt, in the same
style and at the same places (tests/windows/field_frames.cpp), each frame's
outer line on the screen is the same after the pointer moves in and out,
after focus by a click and by Tab, and with the window deactivated and
activated again. Usage: field_frames_test.py BUILD (WINEPREFIX set; a scale
as WINEQT_SCALE_FACTOR, which Wine passes on as QT_SCALE_FACTOR)."""
import os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_desk import Desk

build = os.path.abspath(sys.argv[1])
program = os.path.join(build, "tests", "field_frames.exe")
desk = Desk(other=("300x150+700+600", "otra aplicación"))
env, run, check = desk.env, desk.run, desk.check


def outer_line(box):
    """The colours of the frame's outer line, clockwise from the top left,
    from a screenshot of the whole screen."""
    x, y, w, h = box
    shot = run("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "rgb:-").stdout
    pixel = lambda px, py: shot[(py * w + px) * 3:(py * w + px) * 3 + 3].hex()
    return ([pixel(i, 0) for i in range(w)] + [pixel(w - 1, j) for j in range(1, h)]
            + [pixel(i, h - 1) for i in range(w - 2, -1, -1)] + [pixel(0, j) for j in range(h - 2, 0, -1)])


app = subprocess.Popen(["wine", program], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
try:
    boxes = {}
    for _ in range(4):
        name, *numbers = app.stdout.readline().split()
        boxes[name] = tuple(map(int, numbers))
    print("boxes:", boxes, flush=True)
    theme = run("wine", "reg", "query", "HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager",
                "/v", "ThemeActive").stdout.decode(errors="replace")
    print("theme:", " ".join(theme.split()[-1:]), flush=True)

    def centre(box):
        x, y, w, h = box
        return str(x + w // 3), str(y + h // 2)

    def settle():
        time.sleep(1.2)  # the style's animated change of state, and its last frame

    def away():
        run("xdotool", "mousemove", "5", "1000")

    def activate(title):
        ids = run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").stdout.split()
        if ids:
            run("xdotool", "windowactivate", "--sync", ids[0])

    # Each step is done to a field and then, the same way, to its plain twin;
    # the frame's outer line is read after it.
    def steps(kind):
        field = kind
        title = "Trocalia" if kind in ("pesetas", "euros") else "Marcos.*"
        first = "pesetas" if title == "Trocalia" else "plain-pesetas"
        second = "euros" if title == "Trocalia" else "plain-euros"
        box, other_box = boxes[first], boxes[second]
        return [
            ("at rest", away, box),
            ("the pointer over it, not focused", lambda: (activate(title), run("xdotool", "mousemove", *centre(other_box)), run("xdotool", "click", "1"), run("xdotool", "mousemove", *centre(box))), box),
            ("the pointer gone out of it", away, box),
            ("focused by a click, the pointer gone", lambda: (run("xdotool", "mousemove", *centre(box)), run("xdotool", "click", "1"), away()), box),
            ("left by Tab", lambda: run("xdotool", "key", "Tab"), box),
            ("focused by Tab", lambda: run("xdotool", "key", "shift+Tab"), box),
            ("its window deactivated", lambda: activate("xmessage"), box),
            ("its window activated again", lambda: activate(title), box),
        ]

    results = {}
    for kind in ("pesetas", "plain-pesetas"):
        away()
        for what, do, box in steps(kind):
            do()
            settle()
            results[(kind, what)] = outer_line(box)
    shot = os.path.join(build, "wine-field-frames.png")
    run("import", "-window", "root", shot)
    for what, _, _ in steps("pesetas"):
        field, plain = results[("pesetas", what)], results[("plain-pesetas", what)]
        differing = sum(a != b for a, b in zip(field, plain))
        check(field == plain, f"{what}: the field's frame is a plain edit box's "
              f"({differing} of {len(field)} pixels differ; field {sorted(set(field))[:3]}, plain {sorted(set(plain))[:3]})")
    # The states differ from one another, so the comparison sees them.
    seen = {tuple(results[("plain-pesetas", what)]) for what, _, _ in steps("pesetas")}
    check(len(seen) >= 2, f"the plain frame shows {len(seen)} different looks across the states")
finally:
    app.terminate()
    status = desk.close()

sys.exit(status)
