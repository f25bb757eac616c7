#pragma once

namespace platform {

// Where the window's designed fonts ("MS Sans Serif", "Arial") are missing,
// their metric twin Liberation Sans stands in, at the same pixel height.
void installFontSubstitutes();

} // namespace platform
