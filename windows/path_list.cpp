// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a folder on a PATH value and taking it off again.
#include "windows/path_list.h"

#include <vector>

namespace path_list {
namespace {

// An entry as a folder: without surrounding quotes and last "\"s.
std::wstring folderOf(std::wstring entry)
{
    if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"')
        entry = entry.substr(1, entry.size() - 2);
    while (entry.size() > 1 && (entry.back() == L'\\' || entry.back() == L'/'))
        entry.pop_back();
    return entry;
}

std::vector<std::wstring> entries(const std::wstring& path)
{
    std::vector<std::wstring> out;
    size_t start = 0;
    for (;;) {
        const size_t end = path.find(L';', start);
        out.push_back(path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            return out;
        start = end + 1;
    }
}

} // namespace

bool sameFolder(const std::wstring& a, const std::wstring& b)
{
    return sameName(folderOf(a), folderOf(b));
}

std::wstring withFolder(const std::wstring& path, const std::wstring& folder)
{
    for (const std::wstring& e : entries(path))
        if (sameFolder(e, folder))
            return path;
    if (path.empty())
        return folder;
    // A value that ends in ";" keeps its last, empty entry after the folder,
    // so that taking the folder off gives the value back as it was.
    return path.back() == L';' ? path + folder + L";" : path + L";" + folder;
}

std::wstring withoutFolder(const std::wstring& path, const std::wstring& folder)
{
    std::wstring out;
    bool first = true;
    bool removed = false;
    for (const std::wstring& e : entries(path)) {
        if (!e.empty() && sameFolder(e, folder)) {
            removed = true;
            continue;
        }
        if (!first)
            out += L';';
        out += e;
        first = false;
    }
    return removed ? out : path;
}

} // namespace path_list
