// The INI document on any file bytes: read back unchanged, a value written is
// read back, and every other line is kept byte for byte.
#include "fuzz_support.h"
#include "platform/ini_file.h"

#include <QByteArray>
#include <QList>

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

    doc.write(section, key, QStringLiteral("100,200,366,332"));
    FUZZ_CHECK(doc.read(section, key) == QStringLiteral("100,200,366,332"));
    const QByteArray after = doc.bytes();

    // Every old line is still there, in order and byte for byte, except the
    // one whose value was replaced and a last line that gained an ending; at
    // most two lines (a section header and the key) were added.
    const QList<QByteArray> a = lines(bytes), b = lines(after);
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
