#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A session bus that accepts connections and never answers: the window still
appears, promptly. Runs the real program in a private X server (xvfb-run)."""
import os, socket, subprocess, sys, tempfile, time

program = sys.argv[1]
with tempfile.TemporaryDirectory() as tmp:
    path = os.path.join(tmp, 'bus')
    bus = socket.socket(socket.AF_UNIX)
    bus.bind(path)
    bus.listen(16)  # connections wait in the backlog: accepted, never answered
    env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS='unix:path=' + path,
               XDG_CONFIG_HOME=tmp, QT_QPA_PLATFORM='xcb')
    start = time.monotonic()
    app = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
    try:
        found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Trocalia$'],
                               timeout=20, capture_output=True).returncode == 0
    except subprocess.TimeoutExpired:
        found = False
    took = time.monotonic() - start
    app.terminate()
    app.wait(timeout=20)
    if not found:
        sys.exit('no window within 20 s with a silent session bus')
    print(f'window after {took:.2f} s with a silent session bus')
