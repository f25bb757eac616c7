// SPDX-License-Identifier: GPL-3.0-or-later
/* The least a program can do to show a window with Xlib. */
#include <X11/Xlib.h>

int main(void)
{
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy)
        return 1;
    Window w = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 264, 111, 1,
                                   BlackPixel(dpy, 0), WhitePixel(dpy, 0));
    XStoreName(dpy, w, "minimal");
    XMapWindow(dpy, w);
    for (;;) {
        XEvent e;
        XNextEvent(dpy, &e);
    }
}
