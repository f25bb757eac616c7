// SPDX-License-Identifier: GPL-3.0-or-later
/* Starts a program and waits for the X server to map its first window.
 * Prints the time from launch to the MapNotify event, in milliseconds, and
 * the program's resident memory at that moment, in KiB; then ends the
 * program.   mapwait PROGRAM [ARGS...]
 * It listens on the root window, so it sees the map whether or not a window
 * manager runs, and it waits on the event, not by polling. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long rss_kib(pid_t pid)
{
    char path[64], line[256];
    long kib = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    fclose(f);
    return kib;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: mapwait PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "mapwait: no X display\n");
        return 2;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int fd = ConnectionNumber(dpy);
    for (;;) {
        XEvent e;
        if (!XPending(dpy)) {
            fd_set in;
            FD_ZERO(&in);
            FD_SET(fd, &in);
            struct timeval limit = {20, 0};
            if (select(fd + 1, &in, NULL, NULL, &limit) <= 0) {
                fprintf(stderr, "mapwait: no window within 20 s\n");
                kill(pid, SIGKILL);
                return 1;
            }
            continue;
        }
        XNextEvent(dpy, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect) {
            const double ms = now_ms() - start;
            const long kib = rss_kib(pid);
            printf("%.2f %ld\n", ms, kib);
            break;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    XCloseDisplay(dpy);
    return 0;
}
