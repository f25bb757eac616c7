#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program under Wine, as a user meets it: on a private X server
with openbox and another window on screen, trocalia.exe opens its window
titled "Trocalia" above the others, with a fixed single border that neither a
drag nor a maximise request sizes, converts 1000 pesetas to 6,01 euros,
writes its placement file into the Wine user's application data on close and
opens at the same place next time, opens where a file says (one saved with a
byte-order mark too, which it keeps), saves its place
when the session ends, starts minimised when it was closed minimised, and
reports a full disk in the error box; its command line converts and its
--help names where Windows keeps the place; the installer
installs silently, the program runs from where it put it, a new command
prompt finds trocalia.com on PATH and waits for its answers, a bare
"trocalia" there and the Start menu open the window alone; an upgrade and an
uninstall close the open window first, and change nothing when they cannot
close the program, and say so to their caller (the uninstaller run as its
entry in Apps & features says); two copies open are both closed; the
uninstaller leaves nothing behind, PATH as it was, a user's own entry for the
folder too; installed into another folder, the installation in the first
goes. Usage: smoke_test.py BUILD (WINEPREFIX set)."""
import glob, os, re, shutil, subprocess, sys, time

build = os.path.abspath(sys.argv[1])
exe = os.path.join(build, "app", "trocalia.exe")
setup = glob.glob(os.path.join(build, "trocalia-*-setup.exe"))[0]
prefix = os.environ["WINEPREFIX"]
env = dict(os.environ, LANG="es_ES.UTF-8", LC_ALL="es_ES.UTF-8")
user = os.environ.get("USER") or subprocess.run(["id", "-un"], capture_output=True, text=True).stdout.strip()
appdata_ini = os.path.join(prefix, "drive_c", "users", user, "AppData", "Roaming", "trocalia.INI")
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def run(*args, **kw):
    # (What Wine's own tools say is in the console's code page.)
    return subprocess.run(list(args), capture_output=True, text=True, env=env, errors="replace", **kw)


def free_display():
    for n in range(40, 90):
        if not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise SystemExit("no free display")


def window_of(title, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        r = run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$")
        ids = r.stdout.split()
        if ids:
            return ids[0]
        time.sleep(0.5)
    run("import", "-window", "root", os.path.join(build, "wine-no-window.png"))
    return None


def geometry(w):
    r = run("xdotool", "getwindowgeometry", "--shell", w)
    g = dict(line.split("=", 1) for line in r.stdout.split())
    return int(g["X"]), int(g["Y"])


def size(w):
    r = run("xdotool", "getwindowgeometry", "--shell", w)
    g = dict(line.split("=", 1) for line in r.stdout.split())
    return int(g["WIDTH"]), int(g["HEIGHT"])


def stored_place():
    """NormPos's left and top, and the screen-size suffixes written."""
    text = open(appdata_ini, encoding="latin-1").read() if os.path.exists(appdata_ini) else ""
    m = re.search(r"^NormPos=(-?\d+),(-?\d+),(-?\d+),(-?\d+)\s*$", text, re.M)
    return (tuple(map(int, m.groups())) if m else None), re.findall(r"^NormPos(\(\d+x\d+\))=", text, re.M)


def launch(shown=True):
    """The program, and its window once it is on the screen (not waited for
    when it may start minimised)."""
    proc = subprocess.Popen(["wine", exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return proc, window_of("Trocalia") if shown else None


def wait_gone(proc, timeout=30):
    try:
        proc.wait(timeout)
        return True
    except subprocess.TimeoutExpired:
        proc.kill()
        return False


ENVIRONMENT_KEY = "HKLM\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment"


def registry(key, value):
    """A value's data ("": the key's default value), or None."""
    r = run("wine", "reg", "query", key, *(["/v", value] if value else ["/ve"]))
    m = re.search(r"^\s*" + (re.escape(value) if value else r"\(.*?\)") + r"\s+REG_\w+\s+(.*)$", r.stdout, re.M)
    return m.group(1).strip() if m and r.returncode == 0 else None


def system_path():
    return registry(ENVIRONMENT_KEY, "Path")


def set_system_path(value):
    run("wine", "reg", "add", ENVIRONMENT_KEY, "/v", "Path", "/t", "REG_EXPAND_SZ", "/d", value, "/f")


display = free_display()
xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-noreset", "-nolisten", "tcp"],
                        stderr=open(os.path.join(build, "xvfb.log"), "w"))
env["DISPLAY"] = display
time.sleep(1.5)
wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
# Another application on screen, where the window will open.
other = subprocess.Popen(["xmessage", "-geometry", "600x400+0+0", "otra aplicación"], env=env,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
time.sleep(1)
# Wine's desktop takes the screen from the X server it first starts on: the
# server (kept running since the build, without a display) starts again here.
quiet = dict(env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
for args in (["wineserver", "-k"], ["wineserver", "-w"], ["wineserver", "-p"], ["wine", "cmd", "/c", "exit"]):
    subprocess.call(args, **quiet)
# The system's PATH as the prefix has it, given back at the end whatever
# the tests left.
original_path = system_path()
try:
    if os.path.exists(appdata_ini):
        os.remove(appdata_ini)

    # Text written to a console is the console's characters (a console is a
    # window under Wine, so this runs here, on the X server).
    r = run("wine", os.path.join(build, "tests", "console_tests.exe"), timeout=120)
    check(r.returncode == 0 and "[  PASSED  ] 1 test" in r.stdout,
          "a console shows the program's text whatever its code page"
          + ("" if r.returncode == 0 else "\n" + r.stdout[-1500:]))

    # The window's style bits, as Windows has them (on Windows' own platform).
    r = run("wine", os.path.join(build, "tests", "window_style_tests.exe"), timeout=120)
    check(r.returncode == 0 and "[  PASSED  ] 1 test" in r.stdout,
          "the window has a fixed single border, no sizing frame, no maximise button"
          + ("" if r.returncode == 0 else "\n" + r.stdout[-1500:]))

    # --help says where Windows keeps the place, named after the program file.
    # (Written to a pipe in the system's code page.)
    r = run("wine", exe, "--help", encoding="cp1252")
    check("%APPDATA%\\trocalia.INI." in r.stdout and "XDG" not in r.stdout and "LC_ALL" not in r.stdout,
          f"--help names %APPDATA%\\trocalia.INI and nothing of Linux ({r.stdout[-160:]!r})")
    renamed = os.path.join(build, "Conversor.exe")
    shutil.copy(exe, renamed)
    r = run("wine", renamed, "--help", encoding="cp1252")
    os.remove(renamed)
    check("%APPDATA%\\Conversor.INI." in r.stdout, "and a renamed copy its own file")

    # The command line, without a window.
    r = run("wine", exe, "--a-euros", "1000", "2500")
    check(r.stdout.split() == ["6,01", "15,03"], f"trocalia.exe --a-euros 1000 2500 prints 6,01 and 15,03 ({r.stdout.split()})")

    # The window.
    start = time.time()
    app, w = launch()
    check(w is not None, f"the window titled Trocalia appears ({time.time() - start:.1f} s)")
    if w is None:
        raise SystemExit(1)
    time.sleep(1.5)
    state = run("xprop", "-id", w, "_NET_WM_STATE").stdout
    check("_NET_WM_STATE_ABOVE" in state, f"it stays on top ({state.strip()})")
    run("xdotool", "windowactivate", "--sync", w)
    time.sleep(0.5)
    run("xdotool", "type", "--delay", "120", "1000")
    time.sleep(0.8)
    run("import", "-window", "root", os.path.join(build, "wine-window.png"))
    # The euro field's text, by the clipboard: Tab enters it with its text selected.
    run("xdotool", "key", "Tab")
    time.sleep(0.5)
    run("xdotool", "key", "ctrl+c")
    time.sleep(1)
    euros = run("xsel", "-ob").stdout.strip()
    check(euros == "6,01", f"typing 1000 in pesetas shows 6,01 in euros ({euros!r})")

    # A border drag and a maximise request leave it at its size.
    before = size(w)
    run("xdotool", "windowsize", w, "400", "300")
    time.sleep(1)
    dragged = size(w)
    run("wmctrl", "-i", "-r", w, "-b", "add,maximized_vert,maximized_horz")
    time.sleep(1)
    maximised = size(w)
    state = run("xprop", "-id", w, "_NET_WM_STATE").stdout
    check(dragged == before and maximised == before and "MAXIMIZED" not in state,
          f"its border does not size it, nor does a maximise request ({before}, {dragged}, {maximised}, {state.strip()})")
    run("wmctrl", "-i", "-r", w, "-b", "remove,maximized_vert,maximized_horz")
    time.sleep(0.5)

    run("xdotool", "windowmove", "--sync", w, "300", "220")
    time.sleep(1)
    placed = geometry(w)
    # The close box, as the window manager asks for it.
    run("wmctrl", "-i", "-c", w)
    check(wait_gone(app), "the close box closes it")
    saved = open(appdata_ini, encoding="latin-1", newline="").read() if os.path.exists(appdata_ini) else ""
    check("[TForm1]" in saved and "NormPos=" in saved,
          f"closing writes the placement file in the application data ({appdata_ini})")
    check(saved.count("\r\n") == saved.count("\n") > 0,
          f"a new placement file ends its lines as Windows does, CR LF ({saved[:20]!r})")

    app, w = launch()
    if not w:
        print("  windows named Trocalia:", run("xdotool", "search", "--name", "Trocalia").stdout.split(),
              "all:", [run("xdotool", "getwindowname", x).stdout.strip()
                       for x in run("xdotool", "search", "--name", ".").stdout.split()],
              "still running:", app.poll() is None, "X server:", xvfb.poll(), "file:", saved.replace("\n", " "))
    time.sleep(1.5)
    again = geometry(w) if w else None
    check(again == placed, f"the next start opens at the same place ({placed} then {again})")
    if w:
        run("wmctrl", "-i", "-c", w)
    wait_gone(app)
    (left, top, right, bottom), sizes = stored_place()
    check(sizes == ["(1280x1024)"], f"the file's screen-size keys are the X screen's ({sizes})")

    # A place in the file is where Windows puts the window, in its own
    # coordinates, and is saved back unchanged. The file comes from an editor
    # that marks UTF-8 text: the mark is passed over and kept.
    with open(appdata_ini, "w", encoding="latin-1", newline="\r\n") as f:
        f.write(f"\xef\xbb\xbf[TForm1]\nFormVersion=0\nFlags=0\nShowCmd=1\nPixelsPerInch=96\n"
                f"NormPos=700,500,{700 + right - left},{500 + bottom - top}\n")
    app, w = launch()
    time.sleep(1.5)
    moved = geometry(w) if w else None
    want = (placed[0] + 700 - left, placed[1] + 500 - top)
    check(moved == want, f"a stored 700,500 opens there ({moved}, {want} expected)")
    if w:
        run("wmctrl", "-i", "-c", w)
    wait_gone(app)
    check(stored_place()[0] == (700, 500, 700 + right - left, 500 + bottom - top),
          f"and is saved back as it was ({stored_place()[0]})")
    marked = open(appdata_ini, "rb").read()
    check(marked.startswith(b"\xef\xbb\xbf[TForm1]") and marked.count(b"[TForm1]") == 1,
          f"with its byte-order mark and one section ({marked[:12]!r}, {marked.count(b'[TForm1]')} sections)")

    # The session ends (Windows asks every window whether it may close, then
    # ends the programs): the place is saved.
    app, w = launch()
    time.sleep(1.5)
    last = None
    if w:
        run("xdotool", "windowmove", "--sync", w, "200", "600")
        time.sleep(1)
        last = geometry(w)
    run("wine", "wineboot", "--end-session", timeout=120)
    check(wait_gone(app), "the end of the session ends the program")
    ended = stored_place()[0]
    check(last is not None and ended is not None
          and ended[:2] == (last[0] - placed[0] + left, last[1] - placed[1] + top),
          f"and its place is saved ({ended}, the window at {last})")

    # Closed while minimised, it starts minimised, and comes back at its place.
    app, w = launch()
    time.sleep(1.5)
    if w:
        run("xdotool", "windowminimize", "--sync", w)
        time.sleep(1.5)
        run("wmctrl", "-i", "-c", w)
    check(wait_gone(app), "a minimised window closes")
    text = open(appdata_ini, encoding="latin-1").read() if os.path.exists(appdata_ini) else ""
    check(re.search(r"^ShowCmd=2\s*$", text, re.M) and stored_place()[0] == ended,
          f"and the file says so, its place kept ({stored_place()[0]})")
    app, _ = launch(shown=False)
    time.sleep(4)
    ids = run("xdotool", "search", "--name", "^Trocalia$").stdout.split()
    states = [run("xprop", "-id", i, "WM_STATE").stdout for i in ids]
    check(any("Iconic" in x for x in states), "the next start minimises the program")
    if ids:
        run("xdotool", "windowactivate", "--sync", ids[0])
        time.sleep(1.5)
        back = geometry(ids[0])
        check(back == last, f"and brought back it is at its place ({back})")
        run("wmctrl", "-i", "-c", ids[0])
    wait_gone(app)

    # A full disk under the application data (a small file system mounted
    # over it, which takes root): closing shows the error box, and another
    # as the program ends; the file stays as it was.
    roaming = os.path.dirname(appdata_ini)
    if os.geteuid() == 0 and subprocess.call(["mount", "-t", "tmpfs", "-o", "size=64k", "trocalia-full-disk",
                                              roaming]) == 0:
        try:
            with open(appdata_ini, "w", encoding="latin-1", newline="\r\n") as f:
                f.write("[TForm1]\nFlags=5\n")
            subprocess.call(["dd", "if=/dev/zero", "of=" + os.path.join(roaming, "filler"), "bs=4k"],
                            stderr=subprocess.DEVNULL)
            app, w = launch()
            time.sleep(1.5)
            boxes = []
            if w:
                run("wmctrl", "-i", "-c", w)
                time.sleep(3)
                boxes = [x for x in run("xdotool", "search", "--onlyvisible", "--name", "^Trocalia$").stdout.split()
                         if x != w]
            check(app.poll() is None and len(boxes) == 1, f"on a full disk closing shows an error box ({boxes})")
            run("import", "-window", "root", os.path.join(build, "wine-full-disk.png"))
            run("xdotool", "key", "Return")
            time.sleep(3)
            again = run("xdotool", "search", "--onlyvisible", "--name", "^Trocalia$").stdout.split()
            check(app.poll() is None and len(again) == 1, f"and another as the program ends ({again})")
            run("xdotool", "key", "Return")
            check(wait_gone(app), "after which the program ends")
            check(open(appdata_ini, encoding="latin-1").read() == "[TForm1]\nFlags=5\n",
                  "and the file is as it was")
        finally:
            if app.poll() is None:
                app.kill()
            subprocess.call(["umount", roaming])

    # The installer.
    r = run("wine", setup, "/S", timeout=180)
    installed = os.path.join(prefix, "drive_c", "Program Files", "Trocalia")
    installed_exe = os.path.join(installed, "trocalia.exe")
    win_installed = "C:\\Program Files\\Trocalia"
    check(r.returncode == 0 and os.path.exists(installed_exe)
          and os.path.exists(os.path.join(installed, "trocalia.com")),
          f"the installer puts trocalia.exe and trocalia.com in {installed} (status {r.returncode})")
    start_menu = os.path.join(prefix, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs")
    links = glob.glob(os.path.join(start_menu, "Trocalia.lnk"))
    check(len(links) == 1, "and a Start menu entry")
    r = run("wine", "C:\\Program Files\\Trocalia\\trocalia.exe", "--a-pesetas", "6,01")
    check(r.stdout.strip() == "1.000", f"the installed program runs ({r.stdout.strip()!r})")

    uninstall_key = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Trocalia"
    app_paths_key = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\trocalia.exe"

    def at_prompt(line):
        """A command line as a prompt (or a deployment tool) runs it, its
        status. Through a batch file: NSIS takes "_?=" and "/D=" unquoted, to
        the end of the line, where Wine would quote an argument with spaces."""
        batch = os.path.join(prefix, "drive_c", "smoke-line.bat")
        with open(batch, "w", newline="\r\n", encoding="cp1252") as f:
            f.write(f"{line}\nexit /b %errorlevel%\n")
        r = run("wine", "cmd", "/c", "C:\\smoke-line.bat", timeout=240, encoding="cp1252")
        os.remove(batch)
        return r.returncode

    def quiet_uninstall():
        return at_prompt(registry(uninstall_key, "QuietUninstallString") or "exit /b 99")

    check((registry(uninstall_key, "EstimatedSize") or "0x0") != "0x0"
          and registry(app_paths_key, "") is not None and win_installed in (registry(app_paths_key, "") or ""),
          f"its Apps & features entry has a size, and the Run box finds trocalia.exe by name "
          f"({registry(uninstall_key, 'EstimatedSize')}, {registry(app_paths_key, '')})")

    path_before = system_path()
    check(path_before is not None and path_before.split(";").count(win_installed) == 1,
          f"and puts its folder on the system's PATH once ({path_before!r})")
    # A new command prompt, elsewhere, finds it there: trocalia.com answers
    # before the prompt returns, with the status of the Linux program.
    for command, status, out in (("cd /d C:\\ && trocalia -e 1000", 0, "6,01"),
                                 ("cd /d C:\\ && trocalia --bogus", 2, ""),
                                 ("cd /d C:\\ && trocalia -e 1000 abc", 1, "6,01")):
        r = run("wine", "cmd", "/c", command, timeout=60, encoding="cp1252")
        check(r.returncode == status and r.stdout.split() == out.split(),
              f"in a new prompt '{command}' gives {out!r}, status {status} ({r.stdout.split()}, {r.returncode})")
    r = run("wine", "cmd", "/c", "trocalia -e", input="1000\n2500\n", timeout=60, encoding="cp1252")
    check(r.stdout.split() == ["6,01", "15,03"] and r.returncode == 0,
          f"and reads a list line by line ({r.stdout.split()}, {r.returncode})")
    # A bare "trocalia" at the prompt opens the window and gives the prompt
    # back. (Not on pipes of the test's: under Wine a windowed program started
    # from a console program keeps the Unix streams of its starter open.)
    started = time.time()
    r = subprocess.run(["wine", "cmd", "/c", "cd /d C:\\ && trocalia"], env=env, timeout=60,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    w = window_of("Trocalia", 30)
    check(r.returncode == 0 and w is not None, f"a bare 'trocalia' at a prompt opens the window "
          f"({time.time() - started:.1f} s, status {r.returncode})")
    consoles = [x for x in run("xdotool", "search", "--onlyvisible", "--name", "cmd|trocalia.com|[Cc]onsol").stdout.split()]
    check(not consoles, f"with no console window beside it ({consoles})")
    if w:
        run("wmctrl", "-i", "-c", w)
        time.sleep(2)
    # From the Start menu: the window alone.
    start_proc = subprocess.Popen(["wine", "start", "/unix", links[0]] if links else ["true"], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    w = window_of("Trocalia", 30)
    titles = [run("xdotool", "getwindowname", x).stdout.strip()
              for x in run("xdotool", "search", "--onlyvisible", "--name", ".").stdout.split()]
    check(w is not None and not [t for t in titles if "cmd" in t.lower() or ".com" in t.lower()],
          f"the Start menu entry opens the window with no console window ({titles})")
    if w:
        run("wmctrl", "-i", "-c", w)
    start_proc.wait(30)
    time.sleep(2)

    def mark_installed():
        """The installed program file made an older one: the same program,
        with bytes after its end that the new installer does not have."""
        with open(installed_exe, "ab") as f:
            f.write(b"older program")

    def is_new():
        return open(installed_exe, "rb").read() == open(exe, "rb").read()

    # An upgrade while the window is open: closed as by its close box (its
    # place is saved), then replaced.
    mark_installed()
    app = subprocess.Popen(["wine", "C:\\Program Files\\Trocalia\\trocalia.exe"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    w = window_of("Trocalia")
    if w:
        run("xdotool", "windowmove", "--sync", w, "410", "330")
        time.sleep(1.5)
    if os.path.exists(appdata_ini):
        os.remove(appdata_ini)
    r = run("wine", setup, "/S", timeout=180)
    check(r.returncode == 0 and is_new(), f"a silent upgrade with the window open replaces the program "
          f"(status {r.returncode}, new: {is_new()})")
    check(wait_gone(app, 10) and app.returncode == 0, "after closing it")
    check(stored_place()[0] is not None, f"which saved its place ({stored_place()[0]})")

    # A program it cannot close (the command line, reading a prompt's input):
    # the upgrade changes nothing and says so by its status.
    mark_installed()
    reader = subprocess.Popen(["wine", "C:\\Program Files\\Trocalia\\trocalia.com", "-e"], env=env,
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    time.sleep(3)
    r = run("wine", setup, "/S", timeout=180)
    check(r.returncode == 3 and not is_new(), f"a silent upgrade that cannot close the program changes nothing "
          f"(status {r.returncode}, replaced: {is_new()})")
    # Nor can the uninstaller, run as a deployment tool runs it (its entry's
    # QuietUninstallString): it leaves everything, its entry too, and its
    # caller is told.
    started = time.time()
    r = quiet_uninstall()
    entry = run("wine", "reg", "query", uninstall_key)
    check(r == 3 and os.path.exists(installed_exe) and "DisplayName" in entry.stdout
          and win_installed in (system_path() or ""),
          f"a silent uninstall that cannot close it leaves the program, its entry and PATH, and its caller "
          f"gets status 3 ({r}, {time.time() - started:.0f} s)")
    out, _ = reader.communicate(b"1000\n", timeout=60)
    check(out.split() == [b"6,01"], f"and the program it could not close goes on ({out.split()})")
    time.sleep(5)
    check(os.path.exists(installed_exe), "nor does anything uninstall it later, once it has ended")

    # The same, interactively: the installer says the program is open and
    # offers to close it; "Sí" closes it and the upgrade goes on. The
    # uninstaller's "Cancelar" leaves everything as it was.
    def wizard_until_question(kind):
        """Goes through the pages of the installer or the uninstaller with
        Return until it asks about the open program; its question box.
        (`kind` with its accented letter as any: xdotool matches bytes.)"""
        kind = kind.replace("ó", ".{1,2}")
        for _ in range(8):
            question = window_of(f"{kind} de Trocalia [0-9.]+", 5)
            if question:
                return question
            page = window_of(f"{kind} de Trocalia [0-9.]+: .*", 20)
            if not page:
                return None
            run("xdotool", "windowactivate", "--sync", page)
            time.sleep(0.5)
            run("xdotool", "key", "Return")
            time.sleep(1.5)
        return None

    mark_installed()
    app = subprocess.Popen(["wine", "C:\\Program Files\\Trocalia\\trocalia.exe"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window_of("Trocalia")
    wizard = subprocess.Popen(["wine", setup], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    question = wizard_until_question("Instalación")
    run("import", "-window", "root", os.path.join(build, "wine-upgrade-question.png"))
    check(question is not None and app.poll() is None, "an upgrade with the window open asks first, the program still open")
    if question:
        run("xdotool", "windowactivate", "--sync", question)
        run("xdotool", "key", "Return")  # Sí, the default
    check(wait_gone(app, 30) and app.returncode == 0, "and Sí closes the program")
    done = window_of("Instalaci.{1,2}n de Trocalia [0-9.]+: Completado", 60)
    if done:
        run("xdotool", "windowactivate", "--sync", done)
        run("xdotool", "key", "Return")
    check(wait_gone(wizard, 30) and wizard.returncode == 0 and is_new(),
          f"after which the upgrade replaces it ({wizard.returncode}, new: {is_new()})")

    app = subprocess.Popen(["wine", "C:\\Program Files\\Trocalia\\trocalia.exe"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window_of("Trocalia")
    wizard = subprocess.Popen(["wine", "C:\\Program Files\\Trocalia\\uninstall.exe"], env=env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    question = wizard_until_question("Desinstalación")
    if question:
        run("xdotool", "windowactivate", "--sync", question)
        run("xdotool", "key", "Escape")  # Cancelar
    time.sleep(5)
    check(question is not None and app.poll() is None and os.path.exists(installed_exe)
          and not window_of("Desinstalaci.{1,2}n de Trocalia.*", 2),
          "an uninstall with the window open asks first; Cancelar leaves the program open and installed")
    wait_gone(wizard, 30)

    # Uninstalled with the window open (still, from above): closed first,
    # then everything goes, and nothing writes the placement file afterwards.
    # Its caller is told when the uninstall is done; its own file goes a
    # moment later.
    r = quiet_uninstall()
    entry = run("wine", "reg", "query", uninstall_key)
    check(r == 0 and "DisplayName" not in entry.stdout and not os.path.exists(installed_exe),
          f"a silent uninstall ends with status 0 once the program is gone ({r})")
    end = time.time() + 20
    while os.path.exists(installed) and time.time() < end:
        time.sleep(0.5)
    check(wait_gone(app, 10) and app.returncode == 0, "a silent uninstall closes the open window")
    check(not os.path.exists(installed), "the uninstaller removes the program's folder")
    check(not glob.glob(os.path.join(start_menu, "Trocalia.lnk")), "and the Start menu entry")
    r = run("wine", "reg", "query", uninstall_key)
    check("DisplayName" not in r.stdout, "and its entry in Apps & features")
    path_after = system_path()
    check(path_after is not None and path_after.split(";") == [e for e in path_before.split(";") if e != win_installed],
          f"and its folder from PATH, the rest as it was ({path_after!r})")
    time.sleep(2)
    check(not os.path.exists(appdata_ini), "and the placement file of the user who uninstalls")
    check(registry(app_paths_key, "") is None, "and the Run box's entry")

    # A PATH ending in ";" with the user's own entry for the folder: the
    # installer adds nothing, and the uninstaller leaves the user's entry.
    own = path_before.replace(";" + win_installed, "") + ";c:\\program files\\trocalia\\;"
    set_system_path(own)
    r = run("wine", setup, "/S", timeout=180)
    check(r.returncode == 0 and system_path() == own, f"installed, a PATH with the user's own entry for the folder "
          f"is left as it was ({r.returncode}, {system_path()!r})")
    r = quiet_uninstall()
    time.sleep(3)
    check(r == 0 and system_path() == own and not os.path.exists(installed),
          f"and uninstalled, still ({r}, {system_path()!r})")

    # A second folder: the installation in the first is removed first, with
    # the window open there; the place the window saved stays the user's.
    plain = path_before.replace(";" + win_installed, "")
    set_system_path(plain)
    r = run("wine", setup, "/S", timeout=180)
    first = subprocess.Popen(["wine", installed_exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window_of("Trocalia")
    other_folder = os.path.join(prefix, "drive_c", "Otra Carpeta")
    win_other = "C:\\Otra Carpeta"
    r = at_prompt(f'"{run("winepath", "-w", setup).stdout.strip()}" /S /D={win_other}')
    time.sleep(3)
    check(r == 0 and os.path.exists(os.path.join(other_folder, "trocalia.exe")) and not os.path.exists(installed),
          f"installed into another folder, the first installation goes ({r}, first left: {os.path.exists(installed)})")
    check(wait_gone(first, 10), "its window closed first")
    check(system_path() == plain + ";" + win_other and registry(uninstall_key, "InstallLocation") == win_other,
          f"PATH and the Apps & features entry name the new folder alone ({system_path()!r})")
    check(os.path.exists(appdata_ini), "and the window's place is kept")

    # Two copies open: a silent upgrade closes both, one after the other,
    # and ends well; no error box is left.
    copies = [subprocess.Popen(["wine", os.path.join(other_folder, "trocalia.exe")], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) for _ in range(2)]
    time.sleep(8)
    shown = run("xdotool", "search", "--onlyvisible", "--name", "^Trocalia$").stdout.split()
    r = at_prompt(f'"{run("winepath", "-w", setup).stdout.strip()}" /S /D={win_other}')
    closed = all(wait_gone(c, 15) for c in copies)
    left = run("xdotool", "search", "--onlyvisible", "--name", "^Trocalia$").stdout.split()
    run("import", "-window", "root", os.path.join(build, "wine-two-copies-upgrade.png"))
    check(len(shown) == 2 and r == 0 and closed and not left,
          f"a silent upgrade with two copies open closes both and ends with 0 ({len(shown)} shown, status {r}, "
          f"left on screen: {left})")
    r = quiet_uninstall()
    time.sleep(3)
    check(r == 0 and not os.path.exists(other_folder) and system_path() == plain,
          f"and that installation uninstalls whole ({r}, {system_path()!r})")
finally:
    if original_path is not None and system_path() != original_path:
        set_system_path(original_path)
    for p in (other, wm, xvfb):
        p.terminate()

sys.exit(1 if failures else 0)
