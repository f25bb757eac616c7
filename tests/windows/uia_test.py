#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader is given on Windows, read under Wine from the running
trocalia.exe's own UI Automation providers (tests/windows/uia_probe*.cpp):
the tree of the window, the fields' names and values after typing and after a
value set (which converts, or is refused), the link's Invoke (which opens the
site), and the error box (its text, and its "Aceptar" invoked). What it cannot
show is the system's own UI Automation core and a real screen reader.
Usage: uia_test.py BUILD (WINEPREFIX set)."""
import os, shutil, stat, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from wine_desk import Desk

build = os.path.abspath(sys.argv[1])
exe = os.path.join(build, "app", "trocalia.exe")
probe = os.path.join(build, "tests", "uia_probe.exe")


def ask(*args):
    """The probe's answer: the lines after its first ("window ...")."""
    r = run("wine", probe, *args, timeout=60)
    lines = r.stdout.decode("utf-8", errors="replace").splitlines()
    return lines[1:] if r.returncode == 0 and lines and lines[0].startswith("window") else None


def tree(*args):
    """(depth, type, name, value) of each element."""
    answer = ask(*args) or []
    out = []
    for line in answer:
        parts = line.split("\t")
        if len(parts) >= 4:
            value = parts[3][len("value="):] if parts[3].startswith("value=") else None
            out.append((int(parts[0]), parts[1], parts[2], value))
    return out


def value_of(elements, kind, name):
    found = [v for _, t, n, v in elements if t == kind and n == name]
    return found[0] if len(found) == 1 else ("not one", found)


work = tempfile.mkdtemp()
opened = os.path.join(work, "opened.txt")
# The shell's browser, as Wine has it: a recorder of the address it is given.
recorder = os.path.join(work, "browser")
with open(recorder, "w") as f:
    f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened}"\n')
os.chmod(recorder, stat.S_IRWXU)
desk = Desk(size="1024x768")
env, run, check = desk.env, desk.run, desk.check
quiet = desk.quiet()
run("wine", "reg", "add", "HKCU\\Software\\Wine\\WineBrowser", "/v", "Browsers", "/d", recorder, "/f")
appdata_ini = os.path.join(os.environ["WINEPREFIX"], "drive_c", "users",
                           os.environ.get("USER") or run("id", "-un").stdout.decode().strip(),
                           "AppData", "Roaming", "trocalia.INI")
if os.path.exists(appdata_ini):
    os.remove(appdata_ini)
app = subprocess.Popen(["wine", exe], **quiet)
try:
    for _ in range(60):
        if run("xdotool", "search", "--onlyvisible", "--name", "^Trocalia$").stdout.split():
            break
        time.sleep(0.5)
    window = run("xdotool", "search", "--onlyvisible", "--name", "^Trocalia$").stdout.split()[0]
    run("xdotool", "windowactivate", "--sync", window)
    time.sleep(1)
    run("xdotool", "type", "--delay", "100", "1000")
    time.sleep(1)

    elements = tree("tree")
    print("tree:", elements, flush=True)
    kinds = [(t, n) for _, t, n, _ in elements]
    check(("Window", "Trocalia") in kinds, "the root is the window named Trocalia")
    check(value_of(elements, "Edit", "PESETAS") == "1.000" and value_of(elements, "Edit", "EUROS") == "6,01",
          f"the fields are Edit PESETAS and EUROS, reading 1.000 and 6,01 after typing 1000 "
          f"({value_of(elements, 'Edit', 'PESETAS')!r}, {value_of(elements, 'Edit', 'EUROS')!r})")
    check(kinds.count(("Button", "Calculadora")) == 2
          and all(d == 2 for d, t, n, _ in elements if (t, n) == ("Button", "Calculadora")),
          "each field has a Button Calculadora inside it")
    check(("Hyperlink", "trocalia.example.org") in kinds, "the site address is a Hyperlink")

    # A value set is the user's edit: converted into the other field.
    check(ask("set", "PESETAS", "2000") == ["setting"], "the peseta field's Value can be set")
    time.sleep(1)
    elements = tree("tree")
    check((value_of(elements, "Edit", "PESETAS"), value_of(elements, "Edit", "EUROS")) == ("2.000", "12,02"),
          f"SetValue 2000 on PESETAS shows 2.000 and converts to 12,02 euros "
          f"({value_of(elements, 'Edit', 'PESETAS')!r}, {value_of(elements, 'Edit', 'EUROS')!r})")
    ask("set", "EUROS", "6,01")
    time.sleep(1)
    elements = tree("tree")
    check(value_of(elements, "Edit", "PESETAS") == "1.000", "SetValue 6,01 on EUROS converts to 1.000 pesetas "
          f"({value_of(elements, 'Edit', 'PESETAS')!r})")
    # One that is no amount is refused whole: both stay.
    ask("set", "PESETAS", "abc")
    time.sleep(1)
    elements = tree("tree")
    check((value_of(elements, "Edit", "PESETAS"), value_of(elements, "Edit", "EUROS")) == ("1.000", "6,01"),
          f"SetValue abc is refused and changes nothing ({value_of(elements, 'Edit', 'PESETAS')!r}, "
          f"{value_of(elements, 'Edit', 'EUROS')!r})")

    # The link's Invoke opens the site in the browser.
    check(ask("invoke", "trocalia.example.org") == ["invoking"], "the link can be invoked")
    for _ in range(40):
        if os.path.exists(opened):
            break
        time.sleep(0.5)
    said = open(opened).read().split() if os.path.exists(opened) else []
    # (Wine's shell ends the address with "/".)
    check([a.rstrip("/") for a in said] == ["http://trocalia.example.org"], f"and invoking it opens the site ({said})")

    # An amount too large: the error box, read and answered.
    ask("set", "EUROS", "8E4929")
    time.sleep(2)
    box = tree("box-tree")
    print("error box:", box, flush=True)
    check(("Text", "Desbordamiento de punto flotante.") in [(t, n) for _, t, n, _ in box],
          "a euro amount too large shows an error box whose text reads \"Desbordamiento de punto flotante.\"")
    check(("Button", "Aceptar") in [(t, n) for _, t, n, _ in box], "with a Button Aceptar")
    check(ask("box-invoke", "Aceptar") == ["invoking"], "which can be invoked")
    time.sleep(2)
    check(ask("box-tree") is None, "and closes the box")
    elements = tree("tree")
    check(value_of(elements, "Edit", "PESETAS") == "1.000", "leaving the pesetas as they were "
          f"({value_of(elements, 'Edit', 'PESETAS')!r})")
finally:
    app.terminate()
    status = desk.close()
    shutil.rmtree(work, ignore_errors=True)

sys.exit(status)
