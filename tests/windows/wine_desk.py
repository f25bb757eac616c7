# SPDX-License-Identifier: GPL-3.0-or-later
"""A desk for the Windows program under Wine, shared by the Windows tests:
a private X server with openbox (and, when asked, another program's window),
Wine's server started afresh on it, commands run in its environment, and
checks that are printed and counted."""
import os, subprocess, time


class Desk:
    def __init__(self, size="1280x1024", other=None):
        self.env = dict(os.environ, LANG="es_ES.UTF-8", LC_ALL="es_ES.UTF-8")
        self.failures = []
        self.display = next(f":{n}" for n in range(40, 90) if not os.path.exists(f"/tmp/.X{n}-lock"))
        self.processes = [subprocess.Popen(["Xvfb", self.display, "-screen", "0", f"{size}x24", "-noreset",
                                            "-nolisten", "tcp"], stderr=subprocess.DEVNULL)]
        self.env["DISPLAY"] = self.display
        time.sleep(1.5)
        self.processes.insert(0, subprocess.Popen(["openbox"], **self.quiet()))
        time.sleep(1)
        if other:  # (geometry, text) of another program's window
            self.processes.insert(0, subprocess.Popen(["xmessage", "-geometry", other[0], other[1]], **self.quiet()))
            time.sleep(1)
        # Wine's desktop takes the screen from the X server it first starts on.
        for args in (["wineserver", "-k"], ["wineserver", "-w"], ["wineserver", "-p"], ["wine", "cmd", "/c", "exit"]):
            subprocess.call(args, **self.quiet())

    def quiet(self):
        return dict(env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self, *args, **kw):
        return subprocess.run(list(args), capture_output=True, env=self.env, **kw)

    def check(self, ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            self.failures.append(what)

    def close(self):
        subprocess.call(["wineserver", "-k"], **self.quiet())
        for p in self.processes:
            p.terminate()
        return 1 if self.failures else 0
