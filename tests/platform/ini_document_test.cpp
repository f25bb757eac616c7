// SPDX-License-Identifier: GPL-3.0-or-later
// Tests: the INI document, read and written key by key and kept byte for byte.
#include "platform/ini_document.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using platform::IniDocument;

TEST(IniDocument, ReadsIgnoringCaseAndBlanks)
{
    const IniDocument doc(QByteArray("; comment\n[Other]\nNormPos=1,2,3,4\n[tform1]\n  normpos = 5,6,7,8  \n"
                                     "Empty=\nFlags=3\nFlags=4\n"));
    EXPECT_EQ(doc.read("TForm1", "NormPos"), "5,6,7,8");
    EXPECT_EQ(doc.read("TFORM1", "FLAGS"), "3"); // the first of two
    EXPECT_EQ(doc.read("Other", "NormPos"), "1,2,3,4");
    EXPECT_EQ(doc.read("TForm1", "Empty"), "");
    EXPECT_EQ(doc.read("TForm1", "Missing"), "");
    EXPECT_EQ(doc.read("Missing", "NormPos"), "");
    EXPECT_EQ(doc.read("TForm1", "; comment"), "");
}

TEST(IniDocument, ReadsAtMost2047Characters)
{
    const IniDocument doc("[S]\nK=" + QByteArray(5000, 'a') + "\n");
    EXPECT_EQ(doc.read("S", "K").size(), 2047);
}

namespace {
// A byte string literal, NUL bytes included.
template <std::size_t N>
QByteArray bytes(const char (&s)[N])
{
    return QByteArray(s, qsizetype(N - 1));
}
} // namespace

TEST(IniDocument, WritesTouchNothingElse)
{
    struct Case {
        const char* what;
        QByteArray before;
        const char* section;
        const char* key;
        QByteArray after;
    } cases[] = {
        {"into an empty file", "", "TForm1", "Flags", "[TForm1]\nFlags=1\n"},
        {"a new section at the end", "[A]\nx=1\n", "TForm1", "Flags", "[A]\nx=1\n[TForm1]\nFlags=1\n"},
        {"after a last line without ending", "[A]\nx=1", "B", "k", "[A]\nx=1\n[B]\nk=1\n"},
        {"replacing in place", "[TForm1]\nFlags=0\nShowCmd=1\n", "tform1", "FLAGS",
         "[TForm1]\nFlags=1\nShowCmd=1\n"},
        {"keeping the key's spelling and spacing", "[S]\n flags = 0\n", "S", "Flags", "[S]\n flags =1\n"},
        {"a new key at the end of its section", "[S]\na=1\n\n[T]\nb=2\n", "S", "c",
         "[S]\na=1\nc=1\n\n[T]\nb=2\n"},
        {"CRLF endings kept and used", "[S]\r\na=1\r\n; note\r\n", "S", "c",
         "[S]\r\na=1\r\n; note\r\nc=1\r\n"},
        {"comments and odd lines stay", "# top\n[S]\n;a=2\nnot a key\na=9\n", "S", "a",
         "# top\n[S]\n;a=2\nnot a key\na=1\n"},
        {"a NUL byte survives", bytes("[S]\nx=\0y\n"), "S", "k", bytes("[S]\nx=\0y\nk=1\n")},
        {"a lone CR ends a line", "[S]\ra=2\r", "S", "a", "[S]\ra=1\r"},
        {"a new key after a last line without ending", "[S]\na=1", "S", "c", "[S]\na=1\nc=1\n"},
        {"an empty section followed by another", "[S]\n[T]\nb=2\n", "S", "k", "[S]\nk=1\n[T]\nb=2\n"},
        {"a broken section header is no section", "[S\nk=2\n", "S", "k", "[S\nk=2\n[S]\nk=1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IniDocument doc(c.before);
        EXPECT_EQ(doc.bytes(), c.before); // read and written back unchanged
        doc.write(c.section, c.key, "1");
        EXPECT_EQ(doc.bytes(), c.after);
        EXPECT_EQ(doc.read(c.section, c.key), "1");
    }
}

TEST(IniDocument, LineBreaksInAValueCannotMakeLines)
{
    IniDocument doc;
    doc.write("S", "k", "1\n[Evil]\r\nx=2");
    EXPECT_EQ(doc.bytes(), "[S]\nk=1 [Evil]  x=2\n");
    EXPECT_EQ(doc.read("Evil", "x"), "");
}

TEST(IniDocument, NewLineBeforeABlankLineSwallowsNothing)
{
    // A file whose first line ends in a lone CR but whose other lines end in
    // LF: a new key put before a blank line must not make a CRLF with it.
    const QByteArray before = "[S]\ra=1\n\n";
    IniDocument doc(before);
    doc.write("S", "b", "2");
    EXPECT_EQ(doc.bytes(), "[S]\ra=1\nb=2\n\n");
    EXPECT_EQ(IniDocument(doc.bytes()).bytes(), doc.bytes());
}

// A file whose lines all end in a lone CR (an old Mac editor's) gets new
// lines that end in CR too: an LF would be a line break of another kind.
TEST(IniDocument, NewLinesEndLikeAFileOfLoneCrs)
{
    IniDocument doc(QByteArray("[S]\ra=1\r"));
    doc.write("S", "b", "2");
    doc.write("T", "c", "3");
    EXPECT_EQ(doc.bytes(), "[S]\ra=1\rb=2\r[T]\rc=3\r");
}

// A file saved by an editor that marks UTF-8 text (a byte-order mark first)
// reads as if the mark were not there, and keeps it, and its one section,
// when written back. A file without the mark gains none.
TEST(IniDocument, AByteOrderMarkIsKeptAndPassedOver)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const struct Case {
        QByteArray file;
        QByteArray written;
    } cases[] = {
        {bom + "[TForm1]\r\nNormPos=1,2,3,4\r\n", bom + "[TForm1]\r\nNormPos=5,6,7,8\r\nFlags=0\r\n"},
        {bom + "[tform1]\nNormPos=1,2,3,4\n", bom + "[tform1]\nNormPos=5,6,7,8\nFlags=0\n"},
        {"[TForm1]\nNormPos=1,2,3,4\n", "[TForm1]\nNormPos=5,6,7,8\nFlags=0\n"},
        {bom, bom + "[TForm1]\nNormPos=5,6,7,8\nFlags=0\n"},
        {bom + "NormPos=9\n[TForm1]\nNormPos=1,2,3,4\n", bom + "NormPos=9\n[TForm1]\nNormPos=5,6,7,8\nFlags=0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        IniDocument doc(c.file);
        EXPECT_EQ(doc.read("TForm1", "NormPos"), c.file.contains("1,2,3,4") ? "1,2,3,4" : "");
        doc.write("TForm1", "NormPos", "5,6,7,8");
        doc.write("TForm1", "Flags", "0");
        EXPECT_EQ(doc.bytes(), c.written);
    }
}
