#pragma once

namespace platform {

// The window must open where it was and stay above other windows, which a
// Wayland client cannot ask for. In a Wayland session where the user has not
// chosen a Qt platform and an X server (XWayland) is at hand, the program
// runs as an X11 client instead. Call before the application object exists.
void preferX11OnWayland();

} // namespace platform
