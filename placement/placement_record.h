// SPDX-License-Identifier: GPL-3.0-or-later
// A window's placement as the file holds it. Data only, no widgets.
#pragma once

// The placement record of a window, free of windows: what the placement file
// holds, and what the store reads from and applies to the window.
namespace placement {

// A window's placement as one record: its flags, how it is shown, where it
// goes when minimised and maximised, and its normal (restored) rectangle,
// outer frame included, with right and bottom one past the last pixel.
struct PlacementRecord {
    int flags = 0;
    int showCmd = 0;
    int minX = -1, minY = -1;
    int maxX = -1, maxY = -1;
    int left = 0, top = 0, right = 0, bottom = 0;

    friend bool operator==(const PlacementRecord&, const PlacementRecord&) = default;
};

// Show commands of the record.
enum ShowCmd : int {
    kHide = 0,
    kShowNormal = 1,
    kShowMinimized = 2,
    kShowMaximized = 3,
    kShowNoActivate = 4,
    kShow = 5,
    kMinimize = 6,
    kShowMinNoActive = 7,
    kShowNA = 8,
    kRestore = 9,
};

enum class WindowState { Normal, Minimized, Maximized };

} // namespace placement
