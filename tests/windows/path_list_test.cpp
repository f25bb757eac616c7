// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the installer's folder put on the system's PATH and taken off, every other entry kept.
#include "windows/path_list.h"

#include <gtest/gtest.h>

namespace {

std::string narrow(const std::wstring& w)
{
    return std::string(w.begin(), w.end());
}

} // namespace

TEST(PathList, PutOnOnceAndTakenOffAlone)
{
    const std::wstring folder = L"C:\\Program Files\\Trocalia";
    const struct Case {
        const wchar_t* before;
        const wchar_t* installed; // after withFolder
        const wchar_t* removed;   // withoutFolder of `installed`
    } cases[] = {
        {L"C:\\Windows\\system32;C:\\Windows", L"C:\\Windows\\system32;C:\\Windows;C:\\Program Files\\Trocalia",
         L"C:\\Windows\\system32;C:\\Windows"},
        {L"", L"C:\\Program Files\\Trocalia", L""},
        // A last ";" stays where it was.
        {L"C:\\A;", L"C:\\A;C:\\Program Files\\Trocalia;", L"C:\\A;"},
        {L"C:\\A;;", L"C:\\A;;C:\\Program Files\\Trocalia;", L"C:\\A;;"},
        // Already there, spelt otherwise: left as it is; taken off whole.
        {L"C:\\A;c:\\program files\\trocalia\\;C:\\B", L"C:\\A;c:\\program files\\trocalia\\;C:\\B", L"C:\\A;C:\\B"},
        {L"\"C:\\Program Files\\Trocalia\";C:\\B", L"\"C:\\Program Files\\Trocalia\";C:\\B", L"C:\\B"},
        // Variables, empty entries and a folder that only begins like ours stay.
        {L"%SystemRoot%\\system32;;C:\\Program Files\\Trocalia 2",
         L"%SystemRoot%\\system32;;C:\\Program Files\\Trocalia 2;C:\\Program Files\\Trocalia",
         L"%SystemRoot%\\system32;;C:\\Program Files\\Trocalia 2"},
        // Put on twice by an old installer: both taken off.
        {L"C:\\Program Files\\Trocalia;C:\\A;C:\\Program Files\\Trocalia", nullptr, L"C:\\A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.before));
        const std::wstring installed = c.installed ? path_list::withFolder(c.before, folder) : c.before;
        if (c.installed) {
            EXPECT_EQ(narrow(installed), narrow(c.installed));
            EXPECT_EQ(narrow(path_list::withFolder(installed, folder)), narrow(installed)); // once only
        }
        EXPECT_EQ(narrow(path_list::withoutFolder(installed, folder)), narrow(c.removed));
    }
    // The same folder, spelt otherwise; not a folder that only begins like it.
    EXPECT_TRUE(path_list::sameFolder(L"c:\\PROGRAM FILES\\trocalia\\", folder));
    EXPECT_FALSE(path_list::sameFolder(L"C:\\Program Files\\Trocalia 2", folder));
    // Letters beyond ASCII as Windows compares them: each against its capital.
    const struct Spelling {
        const wchar_t* a;
        const wchar_t* b;
        bool same;
    } spellings[] = {
        {L"C:\\Programas\\Conversión Ñ", L"c:\\PROGRAMAS\\CONVERSIÓN ñ\\", true},
        {L"C:\\Ἀρχεῖα", L"C:\\ἀρχεῖα", true},
        {L"C:\\Straße", L"C:\\STRASSE", false},
        {L"C:\\Conversión", L"C:\\Conversion", false},
    };
    for (const Spelling& s : spellings) {
        SCOPED_TRACE(narrow(s.a));
        EXPECT_EQ(path_list::sameFolder(s.a, s.b), s.same);
    }
    // A user's own entry for a folder with such a name is the folder.
    const std::wstring accented = L"C:\\Programas\\Conversión";
    EXPECT_EQ(path_list::withFolder(L"C:\\A;c:\\programas\\CONVERSIÓN\\", accented),
              L"C:\\A;c:\\programas\\CONVERSIÓN\\");
    // A PATH without the folder is not touched by its removal.
    EXPECT_EQ(narrow(path_list::withoutFolder(L"C:\\A;;C:\\B;", folder)), "C:\\A;;C:\\B;");
}
