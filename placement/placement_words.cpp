// SPDX-License-Identifier: GPL-3.0-or-later
// The placement file's words: the file's name, its integers and words, and the keys a save writes.
#include "placement/placement_words.h"
#include "placement/stored_names.h"
#include "platform/ascii.h"

namespace placement_rules {

// Turns text from the placement file into integers, words and window states, and a placement
// record into the keys to be written. Reading is built in layers: word() cuts out a field,
// parseInt() judges it and wordInt() adds a fallback, so a damaged field costs only itself.
// saveKeys() and storedForScreen() are two halves of one scheme, in which sizeSuffix() names the
// copy kept for a screen size. The functions hold no state; file access is left to the caller. For
// the file's name, only the part after the last separator is searched for a dot, so dots in
// directory names do not matter.
QString iniFileName(QStringView path)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i)
        if (path[i] == u'/' || path[i] == u'\\' || path[i] == u':')
            start = i + 1;
    const QStringView name = path.mid(start);
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot < 0 ? name : name.left(dot)).toString() + stored_names::kFileExtension;
}

std::optional<std::int32_t> parseInt(QStringView t)
{
    qsizetype i = 0;
    while (i < t.size() && t[i] == u' ')
        ++i;
    t = t.mid(i);
    if (t.isEmpty())
        return std::nullopt;

    qsizetype hexStart = -1;
    if (t.startsWith(u'$') || t.startsWith(u'x') || t.startsWith(u'X'))
        hexStart = 1;
    else if (t.startsWith(u"0x") || t.startsWith(u"0X"))
        hexStart = 2;
    if (hexStart > 0) {
        const QStringView digits = t.mid(hexStart);
        // Eight hexadecimal digits fill 32 bits exactly; a ninth would push the first out of the
        // value unnoticed.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        std::uint32_t v = 0;
        for (QChar c : digits) {
            const int d = platform::isAsciiDigit(c) ? c.unicode() - u'0'
                          : (c >= u'a' && c <= u'f') ? c.unicode() - u'a' + 10
                          : (c >= u'A' && c <= u'F') ? c.unicode() - u'A' + 10
                                                     : -1;
            if (d < 0)
                return std::nullopt;
            v = v * 16 + std::uint32_t(d);
        }
        return std::int32_t(v);
    }

    bool negative = false;
    // The sign is looked for only after the hexadecimal forms, so "-$5" arrives here and fails at
    // the "$".
    if (t.startsWith(u'+') || t.startsWith(u'-')) {
        negative = t.startsWith(u'-');
        t = t.mid(1);
    }
    if (t.isEmpty())
        return std::nullopt;
    std::int64_t v = 0;
    for (QChar c : t) {
        if (!platform::isAsciiDigit(c))
            return std::nullopt;
        v = v * 10 + (c.unicode() - u'0');
        // Checked at each digit, so that a long run of digits cannot overflow the 64-bit value.
        // The limit is one above INT32_MAX to let "-2147483648" through; the same digits without
        // the minus are refused below.
        if (v > std::int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX || v < INT32_MIN)
        return std::nullopt;
    return std::int32_t(v);
}

// Empty fields are not counted: in "10, ,20" the first word ends at index 2, the separators run to
// index 5, and word 2 is "20". An `n` below 1 matches no word and gives an empty view. The result
// points into `text`, which must outlive it.
QStringView word(QStringView text, int n)
{
    auto separator = [](QChar c) { return c == u' ' || c == u','; };
    qsizetype i = 0;
    for (int k = 1;; ++k) {
        while (i < text.size() && separator(text[i]))
            ++i;
        if (i >= text.size())
            return {};
        qsizetype end = i;
        while (end < text.size() && !separator(text[end]))
            ++end;
        if (k == n)
            return text.mid(i, end - i);
        i = end;
    }
}

std::int32_t wordInt(QStringView text, int n, std::int32_t fallback)
{
    const QStringView w = word(text, n);
    if (w.isEmpty())
        return fallback;
    return parseInt(w).value_or(fallback);
}

QString sizeSuffix(QSize screen)
{
    return QStringLiteral("(%1x%2)").arg(screen.width()).arg(screen.height());
}

QList<Key> saveKeys(int version, const placement::PlacementRecord& r, int showCmd, int pixelsPerInch,
                    QSize screen, bool destroying, const std::optional<QString>& normalAsRead)
{
    const auto four = [](int a, int b, int c, int d) {
        return QStringLiteral("%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d);
    };
    const QString suffix = sizeSuffix(screen);
    const QString minMax = four(r.minX, r.minY, r.maxX, r.maxY);
    // Text given as read goes out unchanged under both the sized and the plain key, even if it
    // holds words that are no integers.
    const QString normal = normalAsRead ? *normalAsRead : four(r.left, r.top, r.right, r.bottom);
    using namespace stored_names;
    // Each position is written twice. On a 1024x768 screen the "(1024x768)" key brings back the
    // place for that size, while the plain key holds the latest save for sizes that have no key of
    // their own.
    return {
        {kFormVersion, QString::number(version)},
        {kFlags, QString::number(r.flags)},
        {kShowCmd, QString::number(showCmd)},
        {kPixelsPerInch, QString::number(pixelsPerInch)},
        {kMinMaxPos + suffix, minMax},
        {kMinMaxPos, minMax},
        {kNormPos + suffix, normal},
        {kNormPos, normal},
        {kVisible, destroying ? QStringLiteral("1") : QStringLiteral("0")},
    };
}

placement::WindowState stateForShowCmd(std::int32_t showCmd)
{
    using namespace placement;
    switch (showCmd) {
    case kShowMinimized:
    case kMinimize:
    case kShowMinNoActive:
        return WindowState::Minimized;
    case kShowMaximized:
        return WindowState::Maximized;
    // Any other number, including the 0 a restore uses for a missing key, opens the window normal.
    default:
        return WindowState::Normal;
    }
}

QString storedForScreen(const std::function<QString(const QString&)>& value, const QString& key, QSize screen)
{
    const QString forScreen = value(key + sizeSuffix(screen));
    // A sized key that is present but empty counts as absent, and the plain key is read only in
    // that case.
    return forScreen.isEmpty() ? value(key) : forScreen;
}

} // namespace placement_rules
