#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program as a screen reader would, through the Linux
accessibility bus (AT-SPI): the two amount fields by their labels' names and
the text they show, a text set on them (converted, or refused), the courtesy
link, and the error box; and what a middle
click pastes from the X11 selection, which only a real X server has.

    atspi_test.py PROGRAM SITE_ADDRESS

Run it inside an X server and a private D-Bus session (xvfb-run and
dbus-run-session), which CTest does."""
import os
import subprocess
import sys
import shutil
import tempfile
import time

import pyatspi


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def wait_for(condition, what, timeout=15):
    end = time.time() + timeout
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def application(name):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        return None
    return wait_for(find, "%s on the accessibility bus" % name)


def descendants(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(obj):
    return obj.queryText().getText(0, -1)


def by_name(app, role_names, name):
    for obj in descendants(app):
        if obj.getRoleName() in role_names and obj.name == name:
            return obj
    return None


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def main():
    program, site = sys.argv[1], sys.argv[2]
    config = tempfile.mkdtemp()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               LANG="es_ES.UTF-8", LC_ALL="", XDG_CONFIG_HOME=config)
    proc = subprocess.Popen([program], env=env)
    try:
        app = application(os.path.basename(program))
        fields = ("text", "entry", "editbar")
        pesetas = wait_for(lambda: by_name(app, fields, "PESETAS"), "a field named PESETAS")
        euros = wait_for(lambda: by_name(app, fields, "EUROS"), "a field named EUROS")
        # Not entered, a field reads as it shows: "0" and "0,00".
        wait_for(lambda: text_of(euros) == "0,00", "the euro field to read 0,00")
        if text_of(pesetas) not in ("0", ""):
            fail("peseta field reads %r" % text_of(pesetas))

        link = by_name(app, ("link",), site)
        if link is None:
            fail("no link named %s" % site)

        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Trocalia$"],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        xdotool("windowfocus", "--sync", window)
        # Entered, the peseta field reads its edit text, empty for 0.
        wait_for(lambda: text_of(pesetas) == "", "the entered peseta field to read its empty edit text")
        xdotool("type", "--delay", "50", "1000")
        wait_for(lambda: text_of(pesetas) == "1.000", "the peseta field to read 1.000")
        wait_for(lambda: text_of(euros) == "6,01", "the euro field to read 6,01")

        # A screen reader sets a field's text: the user's edit, converted;
        # a text that is no amount is refused and changes nothing.
        pesetas.queryEditableText().setTextContents("2000")
        wait_for(lambda: text_of(pesetas) == "2.000" and text_of(euros) == "12,02",
                 "the text contents 2000 set on PESETAS to give 12,02 euros (they read %r and %r)"
                 % (text_of(pesetas), text_of(euros)))
        euros.queryEditableText().setTextContents("6,01")
        wait_for(lambda: text_of(pesetas) == "1.000", "the text contents 6,01 set on EUROS to give 1.000 pesetas")
        pesetas.queryEditableText().setTextContents("abc")
        time.sleep(0.5)
        if (text_of(pesetas), text_of(euros)) != ("1.000", "6,01"):
            fail("the text contents abc changed the fields: %r, %r" % (text_of(pesetas), text_of(euros)))
        # (Each set entered its field: the peseta field has the focus again.)

        # An overflowing euro amount: the error box reads out its message.
        xdotool("key", "Tab")
        xdotool("type", "--delay", "50", "8E4929")

        def error_text():
            for obj in descendants(app):
                if obj.name == "Desbordamiento de punto flotante.":
                    return obj
            return None
        wait_for(error_text, "the error box's text")
        xdotool("key", "Return")
        wait_for(lambda: not error_text(), "the error box to close")

        # A middle click pastes the X11 selection: a number is taken and
        # converted, anything else is refused and changes nothing.
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "ctrl+a", "BackSpace")
        wait_for(lambda: text_of(euros) == "", "the euro field to be emptied (it reads %r)" % text_of(euros))
        extents = euros.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        at = (str(extents.x + extents.width // 4), str(extents.y + extents.height // 2))
        xdotool("mousemove", "--sync", *at)
        # The refused paste has nothing to wait for: the paste after it, at
        # the end of the text, shows that it left no trace.
        for selection, want_euros, want_pesetas in (("25", "25", "4.160"), ("abc", None, None),
                                                     ("0", "250", "41.597")):
            # The field claims the X11 selection for text it selects (ctrl+a,
            # a refused paste): a claim that reaches the server after xsel's,
            # as on a busy machine, would take it back. Set until it holds.
            for _ in range(20):
                subprocess.run(["xsel", "--primary", "--input"], input=selection, text=True, check=True)
                time.sleep(0.1)
                held = subprocess.run(["xsel", "--primary", "--output"], capture_output=True, text=True).stdout
                if held == selection:
                    break
            xdotool("click", "2")
            if want_euros is not None:
                wait_for(lambda: text_of(euros) == want_euros and text_of(pesetas) == want_pesetas,
                         "a middle click with %r selected to give euros %r and pesetas %r"
                         % (selection, want_euros, want_pesetas), timeout=5)
        print("ok: fields PESETAS and EUROS read %r and %r and take a value set, link %r, error box read, "
              "middle click pasted"
              % ("1.000", "6,01", site))
    finally:
        proc.terminate()
        proc.wait(timeout=10)
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    main()
