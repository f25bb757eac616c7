// SPDX-License-Identifier: GPL-3.0-or-later
// File names compared as Windows compares them.
#include "windows/path_list.h"

#include <windows.h>

namespace path_list {

bool sameName(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_EQUAL;
}

} // namespace path_list
