// SPDX-License-Identifier: GPL-3.0-or-later
// The names the placement file stores, in one place. Data that users' files hold: never renamed, never derived from code.
#pragma once

#include <QLatin1StringView>

// Every name that ends up in a user's placement file. They are the file's
// format, older than any name in the code: the window's section is "TForm1"
// whatever the window's class is called, and a file written by any earlier
// version must still be read. Change none of them.
namespace stored_names {

// The file's extension, after the executable's name: "trocalia.INI".
inline constexpr QLatin1StringView kFileExtension{".INI"};

// The section the converter window's place is kept under.
inline constexpr QLatin1StringView kConverterWindowSection{"TForm1"};

// The keys of a section, in the order a save writes them. MinMaxPos and
// NormPos are also written with the screen's size appended ("NormPos(1024x768)").
inline constexpr QLatin1StringView kFormVersion{"FormVersion"};
inline constexpr QLatin1StringView kFlags{"Flags"};
inline constexpr QLatin1StringView kShowCmd{"ShowCmd"};
inline constexpr QLatin1StringView kPixelsPerInch{"PixelsPerInch"};
inline constexpr QLatin1StringView kMinMaxPos{"MinMaxPos"};
inline constexpr QLatin1StringView kNormPos{"NormPos"};
inline constexpr QLatin1StringView kVisible{"Visible"};

} // namespace stored_names
