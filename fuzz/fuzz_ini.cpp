// SPDX-License-Identifier: GPL-3.0-or-later
// The INI document on any file bytes: read back unchanged, a value written is
// read back, and every other line is kept byte for byte. The stored words then
// go through the restore rule to the rectangle the window would get, whose
// title bar lies on a monitor (or which is the designed place) whatever the
// file says.
#include "fuzz_support.h"
#include "placement/monitor_coordinates.h"
#include "placement/placement_words.h"
#include "placement/restore_rule.h"
#include "placement/stored_names.h"
#include "platform/ini_file.h"

#include <QByteArray>
#include <QList>

#include <cstdlib>

namespace {

// The lines of a file, each with its own ending.
QList<QByteArray> lines(const QByteArray& b)
{
    QList<QByteArray> r;
    qsizetype start = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (b[i] == '\n' || (b[i] == '\r' && (i + 1 >= b.size() || b[i + 1] != '\n'))) {
            r << b.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < b.size())
        r << b.mid(start);
    return r;
}

// The window the rule restores, its frame and its monitors (one of three
// desks). Whatever the file says, the window gets a place whose title bar
// the mouse can reach or the primary monitor's corner, and a place taken
// goes to the toolkit's coordinates and back within a pixel.
void checkRestore(const platform::IniDocument& doc, std::uint8_t choice)
{
    using namespace placement_rules;
    const QString section = stored_names::kConverterWindowSection;
    const StoredPosition stored
        = readStoredPosition([&](const QString& key) { return doc.read(section, key); }, QSize(1024, 768));
    const QList<QList<platform::Monitor>> desks = {
        {{QRect(0, 0, 1024, 768), 1.0}, {QRect(-1280, 0, 1280, 1024), 2.0}},
        {{QRect(0, 312, 1366, 768), 1.5}, {QRect(1366, 0, 1920, 1080), 1.0}},
        {{QRect(1280, 0, 1024, 768), 2.0}, {QRect(0, 0, 1280, 1024), 1.25}},
    };
    const QList<platform::Monitor>& desk = desks[(choice >> 2) % 3];
    QList<QRect> screens;
    for (const platform::Monitor& s : desk)
        screens << s.area;

    placement::PlacementRecord current;
    current.left = choice & 1 ? 0 : 30;
    current.top = 40;
    current.right = current.left + 266;
    current.bottom = 40 + 132;
    const bool sizeable = choice & 2;
    const bool frameKnown = !(choice & 32);
    const int titleBar = choice & 64 ? 20 : 1;
    const WindowNow now{current, QRect(current.left, 40, 266, 132), sizeable, 96, screens, frameKnown, titleBar};
    const auto r = restore(stored, now).applied;
    if (!r)
        return;
    FUZZ_CHECK(r->right > r->left && r->bottom > r->top);
    const QRect placed(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1));
    const bool designed = placed.topLeft() == designedPlace(screens);
    FUZZ_CHECK(designed || titleBarReachable(placed, titleBar, screens));
    if (!sizeable && frameKnown) // the size stays the window's own
        FUZZ_CHECK(placed.width() == 266 && placed.height() == 132);

    const int on = screenAt(placed.topLeft(), desk);
    FUZZ_CHECK(on >= 0);
    if (desk[on].area.contains(placed.topLeft())) {
        const QPoint back = toNative(toToolkit(placed.topLeft(), desk), desk[on]);
        FUZZ_CHECK(std::abs(back.x() - placed.left()) <= 1 && std::abs(back.y() - placed.top()) <= 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QString sections[] = {QStringLiteral("TForm1"), QStringLiteral("tform1"), QStringLiteral("Other")};
    const QString keys[] = {QStringLiteral("NormPos"), QStringLiteral("normpos(1024x768)"), QStringLiteral("Flags")};
    const QString& section = sections[data[0] % 3];
    const QString& key = keys[data[1] % 3];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    platform::IniDocument doc(bytes);
    FUZZ_CHECK(doc.bytes() == bytes);
    (void)doc.read(section, key);
    checkRestore(doc, data[0]);

    doc.write(section, key, QStringLiteral("100,200,366,332"));
    FUZZ_CHECK(doc.read(section, key) == QStringLiteral("100,200,366,332"));
    const QByteArray after = doc.bytes();

    // A byte-order mark stays first, and the lines come after it.
    const QByteArray mark("\xEF\xBB\xBF");
    const bool marked = bytes.startsWith(mark);
    FUZZ_CHECK(after.startsWith(mark) == marked);
    const qsizetype skip = marked ? mark.size() : 0;

    // Every old line is still there, in order and byte for byte, except the
    // one whose value was replaced and a last line that gained an ending; at
    // most two lines (a section header and the key) were added.
    const QList<QByteArray> a = lines(bytes.mid(skip)), b = lines(after.mid(skip));
    const auto keyPart = [](const QByteArray& l) { return l.left(l.indexOf('=')); };
    int inserted = 0, replaced = 0;
    qsizetype j = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QByteArray& line = a[i];
        const bool unended = !line.endsWith('\n') && !line.endsWith('\r');
        for (;;) {
            FUZZ_CHECK(j < b.size());
            const QByteArray& got = b[j++];
            if (got == line || (i == a.size() - 1 && unended && got.startsWith(line)
                                && (got.mid(line.size()) == "\n" || got.mid(line.size()) == "\r\n"
                                    || got.mid(line.size()) == "\r")))
                break;
            if (replaced == 0 && line.contains('=') && got.contains('=') && keyPart(got) == keyPart(line)) {
                ++replaced;
                break;
            }
            ++inserted;
        }
    }
    inserted += int(b.size() - j);
    FUZZ_CHECK(inserted <= 2);
    FUZZ_CHECK(inserted + replaced >= 1 || after == bytes); // the same value may already stand
    return 0;
}
