// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop as the window system has it: its monitors and a window's outer frame, in its own pixels. No rules.
#pragma once

#include "platform/monitor.h"

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

class QWindow;

namespace platform {

// Positions here are the window system's: one plane of pixels for the whole
// desktop, whatever the toolkit's scale on each monitor. They come from the
// window system itself where it tells them, else they are worked out from
// the toolkit's screens (each screen's origin, its size times its device
// pixel ratio).

// Every monitor, the primary first. Empty when there is no desktop.
QList<Monitor> monitors();

// A top-level window's outer frame as the window manager drew it, and the
// height of the frame above the window (where the title bar is); nothing
// when the window is not on the screen or the window system cannot tell.
struct NativeFrame {
    QRect outer;
    int top = 0;
};
std::optional<NativeFrame> nativeFrame(const QWindow* window);

} // namespace platform
