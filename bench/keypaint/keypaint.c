// SPDX-License-Identifier: GPL-3.0-or-later
/* Key press to first paint: starts a program, waits for its window to map and
 * settle, then presses "1" and BackSpace in turn with XTest and times each
 * press to the first damage the X server reports on the window (the program's
 * repaint reaching the screen), and to the last before the window is quiet
 * again (all the press repainted, such as a conversion painted after the
 * typed digit); the key is let go after that. Prints the median and the
 * quartiles of the presses to the first damage in milliseconds, their number,
 * and the median to the last, then ends the program.
 *   keypaint PRESSES PROGRAM [ARGS...]
 * The program's window must take the keyboard focus when it maps (a window
 * manager gives it). Between presses it waits until the window has been
 * quiet for 25 ms, so that each press starts from a settled program. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Waits up to `ms` for an event of `type` (any when 0); whether one came.
static int wait_event(Display* dpy, int type, double ms, XEvent* out)
{
    const double until = now_ms() + ms;
    for (;;) {
        while (XPending(dpy)) {
            XNextEvent(dpy, out);
            if (type == 0 || out->type == type)
                return 1;
        }
        const double left = until - now_ms();
        if (left <= 0)
            return 0;
        fd_set in;
        FD_ZERO(&in);
        FD_SET(ConnectionNumber(dpy), &in);
        struct timeval limit = {(long)(left / 1e3), (long)((left - (long)(left / 1e3) * 1e3) * 1e3)};
        select(ConnectionNumber(dpy) + 1, &in, NULL, NULL, &limit);
    }
}

// Waits until the window has been quiet for `quiet_ms`; when the last
// rectangle `every` reported was drawn, or `since` if none was.
static double until_quiet(Display* dpy, Damage damage, Damage every, int notify, double quiet_ms, double since)
{
    XEvent e;
    for (;;) {
        XDamageSubtract(dpy, damage, None, None);
        XFlush(dpy);
        if (!wait_event(dpy, notify, quiet_ms, &e))
            return since;
        if (((XDamageNotifyEvent*)&e)->damage == every)
            since = now_ms();
    }
}

static int cmp(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: keypaint PRESSES PROGRAM [ARGS...]\n");
        return 2;
    }
    const int presses = atoi(argv[1]);
    Display* dpy = XOpenDisplay(NULL);
    int damageEvent, damageError, ignore;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError)
        || !XTestQueryExtension(dpy, &ignore, &ignore, &ignore, &ignore)) {
        fprintf(stderr, "keypaint: no X display with the DAMAGE and XTEST extensions\n");
        return 2;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    XEvent e;
    Window window = 0;
    while (!window) {
        if (!wait_event(dpy, MapNotify, 20000, &e)) {
            fprintf(stderr, "keypaint: no window within 20 s\n");
            kill(pid, SIGKILL);
            return 1;
        }
        if (!e.xmap.override_redirect)
            window = e.xmap.window; // the window manager's frame: its damage is the program's too
    }
    const Damage damage = XDamageCreate(dpy, window, XDamageReportNonEmpty);
    // Each rectangle as it is drawn, so that a later paint is heard even
    // while the first one's damage is not yet taken off.
    const Damage every = XDamageCreate(dpy, window, XDamageReportRawRectangles);
    // Settled: shown, focused, painted, and quiet for a while.
    usleep(300 * 1000);
    const int notify = damageEvent + XDamageNotify;
    until_quiet(dpy, damage, every, notify, 200, 0);
    const KeyCode keys[2] = {XKeysymToKeycode(dpy, XK_1), XKeysymToKeycode(dpy, XK_BackSpace)};
    double* took = calloc((size_t)presses, sizeof *took);
    double* all = calloc((size_t)presses, sizeof *all);
    int n = 0;
    for (int i = 0; i < presses; ++i) {
        XDamageSubtract(dpy, damage, None, None);
        XSync(dpy, False);
        while (XPending(dpy))
            XNextEvent(dpy, &e); // what came before the press
        const double start = now_ms();
        XTestFakeKeyEvent(dpy, keys[i % 2], True, CurrentTime);
        XFlush(dpy);
        const int painted = wait_event(dpy, notify, 1000, &e);
        const double first = now_ms();
        // The key is let go only once the press is all painted: a line
        // edit repaints its caret on the release too.
        const double last = until_quiet(dpy, damage, every, notify, 25, first);
        if (painted) {
            took[n] = first - start;
            all[n++] = last - start;
        }
        XTestFakeKeyEvent(dpy, keys[i % 2], False, CurrentTime);
        XFlush(dpy);
        until_quiet(dpy, damage, every, notify, 25, 0); // quiet again
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    if (n < presses / 2) {
        fprintf(stderr, "keypaint: %d of %d presses painted nothing (no focus?)\n", presses - n, presses);
        return 1;
    }
    qsort(took, (size_t)n, sizeof *took, cmp);
    qsort(all, (size_t)n, sizeof *all, cmp);
    printf("%.3f %.3f %.3f %d %.3f\n", took[n / 2], took[n / 4], took[(3 * n) / 4], n, all[n / 2]);
    XCloseDisplay(dpy);
    return 0;
}
