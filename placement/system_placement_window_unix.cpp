// SPDX-License-Identifier: GPL-3.0-or-later
// A window's placement where the system keeps none of its own: the widget's, in the window system's pixels.
#include "placement/widget_placement_window.h"

namespace placement {

std::unique_ptr<PlacementWindow> systemPlacementWindow(QWidget* window)
{
    return std::make_unique<WidgetPlacementWindow>(window);
}

} // namespace placement
