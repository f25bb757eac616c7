#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the real window opens on desks with several monitors, at several
scales, session after session, under a window manager (openbox) with another
program on the screen.

Each layout is an X server (Xvfb, -noreset so that its RandR monitors stay)
whose monitors come from `xrandr --setmonitor`. For each scale the program is
started and closed (through the window manager's close request) again and
again, and after each session the window's frame, as the X server places it,
and the placement file are checked. Positions are the X server's own pixels.

Usage: monitors_test.py PROGRAM [LAYOUT...]"""
import configparser, contextlib, os, re, shutil, signal, subprocess, sys, tempfile, time

PROGRAM = sys.argv[1]
ONLY = set(sys.argv[2:])

# name: (screen size, [(monitor name, geometry, primary)], place on a second monitor,
#        monitors to remove before the last session)
LAYOUTS = {
    'one-screen': ('1024x768', [('S', '1024x768+0+0', True)], (300, 200), None),
    'side-by-side': ('1824x768', [('M1', '1024x768+0+0', True), ('M2', '800x600+1024+0', False)],
                     (1200, 200), None),
    'stacked': ('1280x1792', [('TOP', '1280x1024+0+0', True), ('BOTTOM', '1024x768+0+1024', False)],
                (100, 1300), None),
    'laptop-below-external': ('3286x1080', [('LAPTOP', '1366x768+0+312', True),
                                            ('EXT', '1920x1080+1366+0', False)],
                              (2000, 400), None),
    'primary-not-at-origin': ('1824x900', [('P', '1024x768+0+300', True), ('S', '800x600+1024+0', False)],
                              (1100, 50), None),
    'monitor-removed': ('1824x768', [('M1', '1024x768+0+0', True), ('M2', '800x600+1024+0', False)],
                        (1300, 100), 'M2'),
}
SCALES = {
    '1': {},
    '1.5': {'QT_SCALE_FACTOR': '1.5'},
    '2': {'QT_SCALE_FACTOR': '2'},
    'Xft.dpi 192': {'xrdb': 'Xft.dpi: 192'},
}
SESSIONS = 3

failures = []


def run(*args, env=None, check=True, timeout=20):
    return subprocess.run(args, env=env, check=check, timeout=timeout, capture_output=True, text=True)


def free_display():
    for n in range(70, 200):
        if not os.path.exists(f'/tmp/.X{n}-lock') and not os.path.exists(f'/tmp/.X11-unix/X{n}'):
            return f':{n}'
    sys.exit('no free X display')


def geometry(text):
    m = re.fullmatch(r'(\d+)x(\d+)\+(\d+)\+(\d+)', text)
    w, h, x, y = map(int, m.groups())
    return x, y, w, h


def frame_of(env, window):
    """The outer frame of a client window as the X server has it: the
    window manager's frame, the child of the root that holds the client."""
    wid = window
    while True:
        tree = run('xwininfo', '-id', wid, '-tree', env=env).stdout
        root = re.search(r'Root window id: (0x[0-9a-f]+)', tree).group(1)
        parent = re.search(r'Parent window id: (0x[0-9a-f]+)', tree).group(1)
        if parent == root:
            break
        wid = parent
    info = run('xwininfo', '-id', wid, env=env).stdout
    value = lambda k: int(re.search(k + r':\s+(-?\d+)', info).group(1))
    return (value('Absolute upper-left X'), value('Absolute upper-left Y'),
            value('Width') + 2 * value('Border width'), value('Height') + 2 * value('Border width'))


def placement_file(config):
    ini = configparser.RawConfigParser(strict=False)
    ini.optionxform = str
    ini.read(os.path.join(config, 'trocalia.INI'))
    return ini['TForm1'] if ini.has_section('TForm1') else {}


def write_place(config, left, top):
    with open(os.path.join(config, 'trocalia.INI'), 'w') as f:
        f.write(f'[TForm1]\nShowCmd=1\nNormPos={left},{top},{left + 300},{top + 300}\n')


def session(env, config):
    """Starts the program, waits for its window to settle, closes it as a
    click on its close box would; returns the frame it had."""
    app = subprocess.Popen([PROGRAM], env=env, stderr=subprocess.PIPE, text=True)
    try:
        try:
            found = run('xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Trocalia$', env=env,
                        timeout=60)
        except subprocess.TimeoutExpired:
            # Say what the program was doing, or why it ended, before failing.
            state = 'still running' if app.poll() is None else f'ended with status {app.returncode}'
            if app.poll() is None and shutil.which('gdb'):
                subprocess.run(['gdb', '-p', str(app.pid), '-batch', '-ex', 'thread apply all bt 12'],
                               timeout=60, check=False)
            app.kill()
            sys.exit(f'no window within 60 s; the program {state}; its standard error:\n{app.communicate()[1]}')
        window = found.stdout.split()[0]
        frame = settled(lambda: frame_of(env, window))
        close(app, env)
        return frame
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


def settled(measure):
    """What `measure` gives once two readings 0.1 s apart agree (the window
    manager has put the window where it goes), or after 4 s."""
    last = None
    for _ in range(40):
        time.sleep(0.1)
        now = measure()
        if now == last:
            break
        last = now
    return now


def close(app, env):
    """The window closed as a click on its close box would; the program ends."""
    run('wmctrl', '-c', 'Trocalia', env=env)
    app.wait(timeout=20)


def on_monitor(point, monitors):
    x, y = point
    return any(mx <= x < mx + mw and my <= y < my + mh for mx, my, mw, mh in monitors)


def check(label, ok, detail):
    if not ok:
        failures.append(f'{label}: {detail}')
    print(f'{"ok  " if ok else "FAIL"} {label}: {detail}', flush=True)


def layout_run(name, size, monitors, place, remove):
    display = free_display()
    xvfb = subprocess.Popen(['Xvfb', display, '-screen', '0', f'{size}x24', '-noreset', '-nolisten', 'tcp'],
                            stderr=subprocess.DEVNULL)
    others = []
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM='xcb')
        env.pop('WAYLAND_DISPLAY', None)
        for _ in range(100):
            if run('xdpyinfo', env=env, check=False).returncode == 0:
                break
            time.sleep(0.05)
        boxes = {}
        for mon, geo, primary in monitors:
            x, y, w, h = geometry(geo)
            boxes[mon] = (x, y, w, h)
            run('xrandr', '--setmonitor', ('*' if primary else '') + mon,
                f'{w}/{w * 254 // 960}x{h}/{h * 254 // 960}+{x}+{y}', 'screen' if primary else 'none', env=env)
        primary_box = next(boxes[m] for m, _, p in monitors if p)
        others.append(subprocess.Popen(['openbox'], env=env, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        # Another program on the screen, at the primary monitor's corner.
        others.append(subprocess.Popen(['xmessage', '-geometry', f'+{primary_box[0]}+{primary_box[1]}',
                                        'otro programa'], env=env, stderr=subprocess.DEVNULL))
        time.sleep(0.3)

        for scale, scale_env in SCALES.items():
            label = f'{name} at {scale}'
            senv = dict(env)
            senv.update({k: v for k, v in scale_env.items() if k != 'xrdb'})
            run('xrdb', '-remove', env=env, check=False)
            if 'xrdb' in scale_env:
                subprocess.run(['xrdb', '-merge'], input=scale_env['xrdb'], text=True, env=env, check=True)
            if remove:  # the monitor comes back for this scale's first sessions
                x, y, w, h = boxes[remove]
                run('xrandr', '--setmonitor', remove, f'{w}/{w * 254 // 960}x{h}/{h * 254 // 960}+{x}+{y}',
                    'none', env=env, check=False)
            with tempfile.TemporaryDirectory() as config:
                senv['XDG_CONFIG_HOME'] = config
                frame = session(senv, config)
                check(f'{label}, first start', frame[:2] == primary_box[:2],
                      f'frame at {frame[:2]}, primary monitor at {primary_box[:2]}')
                stored = placement_file(config).get('NormPos', '')
                check(f'{label}, first close', stored.startswith(f'{frame[0]},{frame[1]},'),
                      f'NormPos={stored} for a frame at {frame[:2]}')
                normal_size = frame[2:]

                # Qt places a window in its own pixels, which on a monitor
                # scaled by a fraction are more than one of the X server's:
                # there the first session may put the window one pixel off a
                # place between two of them; it must stay there after.
                write_place(config, *place)
                slack = 0 if float(scale_env.get('QT_SCALE_FACTOR', '1')).is_integer() else 1
                for n in range(1, SESSIONS + 1):
                    frame = session(senv, config)
                    stored = placement_file(config).get('NormPos', '')
                    at = frame[:2]
                    want = f'{at[0]},{at[1]},{at[0] + normal_size[0]},{at[1] + normal_size[1]}'
                    near = abs(at[0] - place[0]) <= slack and abs(at[1] - place[1]) <= slack
                    check(f'{label}, session {n} on the second monitor',
                          near and stored == want and (n == 1 or at == first_at),
                          f'frame at {at}, NormPos={stored}; want {place} (within {slack}), '
                          f'the same each session, and {want}')
                    if n == 1:
                        first_at = at

                if remove:
                    run('xrandr', '--delmonitor', remove, env=env)
                    time.sleep(0.3)
                    frame = session(senv, config)
                    left = [b for m, b in boxes.items() if m != remove]
                    check(f'{label}, {remove} removed', frame[:2] == primary_box[:2] and on_monitor(frame[:2], left),
                          f'frame at {frame[:2]}, primary monitor at {primary_box[:2]}')

                # A place that overlaps a monitor by a few pixels only, with
                # its title bar above every monitor: the primary corner.
                px, py, pw, ph = primary_box
                write_place(config, px + 40, py - 30)
                frame = session(senv, config)
                check(f'{label}, title bar off every monitor', frame[:2] == primary_box[:2],
                      f'frame at {frame[:2]}, primary monitor at {primary_box[:2]}')

                # Started maximised from a place with no size: the normal
                # size written back is one that was measured, or none at all.
                with open(os.path.join(config, 'trocalia.INI'), 'w') as f:
                    f.write(f'[TForm1]\nShowCmd=3\nNormPos={px + 100},{py + 200}\n')
                session(senv, config)
                stored = placement_file(config).get('NormPos', '')
                words = stored.split(',')
                measured = f'{px + 100},{py + 200},{px + 100 + normal_size[0]},{py + 200 + normal_size[1]}'
                check(f'{label}, maximised with no stored size', stored in (f'{px + 100},{py + 200}', measured),
                      f'NormPos={stored}; want what was read or {measured}')
    finally:
        for p in others:
            p.terminate()
        xvfb.terminate()
        for p in others + [xvfb]:
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()


def client_size(env, window):
    info = run('xwininfo', '-id', window, env=env).stdout
    return (int(re.search(r'Width:\s+(\d+)', info).group(1)), int(re.search(r'Height:\s+(\d+)', info).group(1)))


@contextlib.contextmanager
def two_monitor_desk():
    """An X server with two RandR monitors side by side, M1 1024x768 at 0,0
    (the primary) and M2 800x600 at 1024,0, openbox and another program on
    the screen; yields the environment that reaches it. Qt scales the
    monitors apart by QT_SCREEN_SCALE_FACTORS, as a desktop sets it on X11."""
    display = free_display()
    xvfb = subprocess.Popen(['Xvfb', display, '-screen', '0', '1824x768x24', '-noreset', '-nolisten', 'tcp'],
                            stderr=subprocess.DEVNULL)
    others = []
    try:
        env = dict(os.environ, DISPLAY=display)
        env.pop('QT_QPA_PLATFORM', None)
        for _ in range(100):
            if run('xdpyinfo', env=env, check=False).returncode == 0:
                break
            time.sleep(0.1)
        run('xrandr', '--setmonitor', '*M1', '1024/270x768/203+0+0', 'screen', env=env)
        run('xrandr', '--setmonitor', 'M2', '800/211x600/158+1024+0', 'none', env=env)
        others.append(subprocess.Popen(['openbox'], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(1)
        others.append(subprocess.Popen(['xmessage', '-geometry', '300x200+500+300', 'otra'], env=env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        yield env
    finally:
        for p in others + [xvfb]:
            p.terminate()
            try:
                p.wait(timeout=10)
            except subprocess.TimeoutExpired:
                p.kill()


def opened(env, senv, move_to=None):
    """A session on the two-monitor desk: the frame and the client size the
    window opens with once the window manager has placed it (moved to
    `move_to` first, if given, and measured there); then it is closed as its
    close box would close it."""
    app = subprocess.Popen([PROGRAM], env=senv, stderr=subprocess.DEVNULL)
    try:
        window = run('xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Trocalia$',
                     env=env, timeout=60).stdout.split()[0]
        measure = lambda: (frame_of(env, window), client_size(env, window))
        result = settled(measure)
        if move_to:
            run('xdotool', 'windowmove', '--sync', window, *map(str, move_to), env=env)
            time.sleep(1.5)
            result = measure()
        close(app, env)
        return result
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


def moved_across_scales():
    """The window moved from the monitor at 1 onto one at 2 is drawn whole at
    twice its size, and back at its own."""
    with two_monitor_desk() as env, tempfile.TemporaryDirectory() as config:
        senv = dict(env, XDG_CONFIG_HOME=config, QT_SCREEN_SCALE_FACTORS='M1=1;M2=2')
        app = subprocess.Popen([PROGRAM], env=senv, stderr=subprocess.DEVNULL)
        try:
            window = run('xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Trocalia$', env=env,
                         timeout=60).stdout.split()[0]
            time.sleep(1)
            own = client_size(env, window)
            sizes = []
            for x, y in ((1200, 100), (100, 100), (1250, 150)):
                run('xdotool', 'windowmove', '--sync', window, str(x), str(y), env=env)
                time.sleep(1.5)
                sizes.append(client_size(env, window))
            twice = (own[0] * 2, own[1] * 2)
            check('mixed scales, moved onto the monitor at 2 and back',
                  sizes == [twice, own, twice], f'{own} at 1, then {sizes}; want {[twice, own, twice]}')
            close(app, env)
        finally:
            if app.poll() is None:
                app.kill()


def reopened_across_scales(factor):
    """The window closed on the monitor at `factor` reopens there, at that
    scale's size, session after session, and keeps its stored place; moved
    back onto the monitor at 1, it reopens there at its own size."""
    label = f'closed on a monitor at {factor}'
    with two_monitor_desk() as env, tempfile.TemporaryDirectory() as config:
        senv = dict(env, XDG_CONFIG_HOME=config, QT_SCREEN_SCALE_FACTORS=f'M1=1;M2={factor}')
        own = opened(env, senv)[1]
        scaled = (int(own[0] * float(factor) + 0.5), int(own[1] * float(factor) + 0.5))
        moved = opened(env, senv, move_to=(1200, 100))
        check(f'{label}, moved there', moved[1] == scaled, f'client {moved[1]}; want {scaled}')
        # On a monitor Qt scales a place between two of Qt's pixels (an odd
        # one at 2) comes back a pixel off at most, and stays there.
        slack = 0 if float(factor) == 1 else 1
        first = None
        for n in range(1, 6):
            frame, client = opened(env, senv)
            stored = placement_file(config).get('NormPos', '')
            want = f'{frame[0]},{frame[1]},{frame[0] + moved[0][2]},{frame[1] + moved[0][3]}'
            near = all(abs(a - b) <= slack for a, b in zip(frame[:2], moved[0][:2]))
            first = first or frame[:2]
            check(f'{label}, reopened {n}',
                  near and frame[:2] == first and client == scaled and stored == want,
                  f'frame at {frame[:2]}, client {client}, NormPos={stored}; want {moved[0][:2]} '
                  f'(within {slack}) each time, {scaled}, {want}')
        back = opened(env, senv, move_to=(100, 100))
        frame, client = opened(env, senv)
        check(f'{label}, moved back and reopened', frame[:2] == back[0][:2] and client == own,
              f'frame at {frame[:2]}, client {client}; want {back[0][:2]}, {own}')


for name, (size, monitors, place, remove) in LAYOUTS.items():
    if ONLY and name not in ONLY:
        continue
    layout_run(name, size, monitors, place, remove)
if not ONLY or 'mixed-scales' in ONLY:
    moved_across_scales()
    for factor in ('1.5', '2'):
        reopened_across_scales(factor)

if failures:
    sys.exit(f'{len(failures)} check(s) failed:\n' + '\n'.join(failures))
print('every layout reopens the window where it was closed, at every scale')
