// SPDX-License-Identifier: GPL-3.0-or-later
// File names compared as Windows compares them, where the rule is built and tested away from Windows.
#include "windows/path_list.h"

#include <locale>

namespace path_list {

// Windows compares each character's capital, one for one (Unicode's simple
// mapping, as the C library's UTF-8 locale has it).
bool sameName(const std::wstring& a, const std::wstring& b)
{
    static const std::locale unicode("C.UTF-8");
    const auto& ctype = std::use_facet<std::ctype<wchar_t>>(unicode);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && ctype.toupper(a[i]) != ctype.toupper(b[i]))
            return false;
    return true;
}

} // namespace path_list
