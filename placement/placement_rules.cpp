// SPDX-License-Identifier: GPL-3.0-or-later
// The placement keys' formats and where a stored place is restored.
#include "placement/placement_rules.h"
#include "placement/stored_names.h"
#include "platform/ascii.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace placement_rules {

// Keeps what follows the last slash, backslash or colon, then swaps the extension. The dot is
// sought in that name alone, so one in a directory is ignored: "C:\dir.d\app.exe" gives "app" plus
// the extension.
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

// Leading spaces are skipped but trailing ones are not, so "12 " is no integer. Accepts decimal
// with an optional sign, or unsigned hexadecimal after $, x or 0x; anything else gives nullopt.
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
        // Eight hex digits fill 32 bits exactly, so the loop below cannot overflow.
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
        // The bit pattern is kept, not the magnitude: $FFFFFFFF comes back as -1.
        return std::int32_t(v);
    }

    bool negative = false;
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
        // The limit is one past INT32_MAX so that the digits of -2147483648 get through; the same
        // digits without a minus are refused after the loop. Testing at each digit also stops a
        // long text before v can overflow.
        if (v > std::int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > INT32_MAX || v < INT32_MIN)
        return std::nullopt;
    return std::int32_t(v);
}

// Words count from 1, and a run of spaces and commas is one separator, so an empty field holds no
// place: word 2 of "1,,3" is "3". Past the last word the result is empty. The view points into the
// caller's text and must not outlive it.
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

// An absent word and one that is no integer both give the fallback; a caller that must tell them
// apart needs word() as well.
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

// Both positions are written twice, under the screen-size key and the plain one, with the same
// text. The show command comes from the argument, not from r.showCmd.
QList<Key> saveKeys(int version, const placement::PlacementRecord& r, int showCmd, int pixelsPerInch,
                    QSize screen, bool destroying, const std::optional<QString>& normalAsRead)
{
    const auto four = [](int a, int b, int c, int d) {
        return QStringLiteral("%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d);
    };
    const QString suffix = sizeSuffix(screen);
    const QString minMax = four(r.minX, r.minY, r.maxX, r.maxY);
    // Text passed in normalAsRead goes back verbatim and overrides the record's rectangle.
    const QString normal = normalAsRead ? *normalAsRead : four(r.left, r.top, r.right, r.bottom);
    using namespace stored_names;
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
    // Hidden, the other show commands and unknown numbers all count as normal.
    default:
        return WindowState::Normal;
    }
}

namespace {

// Window coordinates and sizes a window system can show: X11 carries them in
// 16 bits. A stored rectangle outside this is not a place a window was.
constexpr std::int64_t kCoordinateLimit = 32767;

// The stored normal rectangle's four words, each missing when it is absent
// or no integer.
using NormWords = std::array<std::optional<std::int32_t>, 4>;

// An empty field shifts the later ones: "10,,30,40" gives 10, 30, 40 and a missing fourth word.
NormWords normWords(QStringView normPos)
{
    NormWords words;
    for (int i = 0; i < 4; ++i)
        words[i] = parseInt(word(normPos, i + 1));
    return words;
}

} // namespace

QPoint designedPlace(const QList<QRect>& screens)
{
    return screens.isEmpty() ? QPoint(0, 0) : screens.first().topLeft();
}

namespace {

// Whether the rows from `top` down to (not including) `bottom` and the
// columns from `left` to `right` meet a monitor; done wide, for any stored number.
bool meetsAScreen(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  const QList<QRect>& screens)
{
    // With no monitors listed there is nothing to test against, so the place is accepted.
    if (screens.isEmpty())
        return true;
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& s) {
        const std::int64_t sl = s.x(), st = s.y();
        const std::int64_t sr = sl + s.width(), sb = st + s.height();
        // Right and bottom are exclusive on both sides, so touching edges do not meet: for a
        // monitor covering 0 to 1024, a frame starting at 1024 is off it and one at 1023 is on it.
        return left < sr && right > sl && top < sb && bottom > st;
    });
}

// The title bar's rows: at least one, at most the frame's height.
std::int64_t titleBarBottom(std::int64_t top, std::int64_t bottom, int titleBarHeight)
{
    return std::min(bottom, top + std::max(titleBarHeight, 1));
}

} // namespace

bool titleBarReachable(const QRect& frame, int titleBarHeight, const QList<QRect>& screens)
{
    const std::int64_t top = frame.y(), bottom = top + frame.height();
    return meetsAScreen(frame.x(), top, std::int64_t(frame.x()) + frame.width(),
                        titleBarBottom(top, bottom, titleBarHeight), screens);
}

namespace {

// The size the window keeps when it is not sizeable, and whether it was
// measured: its outer frame once the window manager has drawn it, else the
// size stored with the place, else its own area (which lacks the frame).
struct KeptSize {
    std::int64_t width, height;
    bool measured;
};

KeptSize keptSize(const NormWords& stored, const WindowNow& now)
{
    // Until the frame is known, the stored edges give the size: 100,200,366,332 is 266 by 132. A
    // missing word, or a side that is not positive or exceeds the limit, falls through to the
    // window's own area, reported as not measured.
    if (!now.frameKnown) {
        const auto [left, top, right, bottom] = stored;
        if (left && top && right && bottom) {
            const std::int64_t width = std::int64_t(*right) - *left, height = std::int64_t(*bottom) - *top;
            if (width > 0 && height > 0 && width <= kCoordinateLimit && height <= kCoordinateLimit)
                return {width, height, true};
        }
    }
    return {now.frame.width(), now.frame.height(), now.frameKnown};
}

bool placeStored(const StoredPosition& stored, const WindowNow& now)
{
    const bool found = !stored.minMaxPos.isEmpty() || !stored.normPos.isEmpty();
    // A file without a pixels-per-inch value counts as matching. A different value discards the
    // whole stored place, as its pixels were counted at another density.
    return found && stored.pixelsPerInch.value_or(now.pixelsPerInch) == now.pixelsPerInch;
}

struct Restore {
    // Empty means the window is left as it is.
    std::optional<placement::PlacementRecord> applied;
    bool sizeMeasured; // the normal rectangle's size: stored or drawn, not guessed
};

Restore restore(const StoredPosition& stored, const WindowNow& now)
{
    const std::int64_t x = now.frame.x(), y = now.frame.y();
    const std::int64_t w = now.frame.width(), h = now.frame.height();
    const QPoint home = designedPlace(now.screens);
    const auto atHome = [&](placement::PlacementRecord r) -> Restore {
        // A place on a monitor that is gone, or one where the title bar is
        // out of the mouse's reach, would lose the window: it opens where it
        // was designed to instead.
        if (x == home.x() && y == home.y())
            return {std::nullopt, now.frameKnown};
        // Only the rectangle changes; r keeps its other fields, including any stored minimised and
        // maximised positions already read into it.
        r.left = home.x();
        r.top = home.y();
        r.right = int(std::min<std::int64_t>(home.x() + w, INT32_MAX));
        r.bottom = int(std::min<std::int64_t>(home.y() + h, INT32_MAX));
        return {r, now.frameKnown};
    };

    placement::PlacementRecord r = now.current;
    if (!placeStored(stored, now))
        return atHome(r);

    // Once this text exists, a bad or missing word becomes 0; without the text, the current
    // record's values stay.
    if (!stored.minMaxPos.isEmpty()) {
        r.minX = wordInt(stored.minMaxPos, 1, 0);
        r.minY = wordInt(stored.minMaxPos, 2, 0);
        r.maxX = wordInt(stored.minMaxPos, 3, 0);
        r.maxY = wordInt(stored.minMaxPos, 4, 0);
    }
    // Held in 64 bits because a stored edge plus a size can pass the 32-bit range before the
    // checks below.
    std::int64_t left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    // For a sizeable window, a fourth word stands for a complete stored rectangle.
    bool measured = now.frameKnown || !word(stored.normPos, 4).isEmpty();
    const NormWords words = normWords(stored.normPos);
    if (!stored.normPos.isEmpty()) {
        // A word missing or no integer: the window's own edge.
        left = words[0] ? *words[0] : x;
        top = words[1] ? *words[1] : y;
        right = words[2] ? *words[2] : x + w;
        bottom = words[3] ? *words[3] : y + h;
    }
    if (!now.sizeable) {
        // The position comes back, the size stays the window's own.
        const KeptSize size = keptSize(words, now);
        // Stored right and bottom matter here only through keptSize: left 100 and top 200 with a
        // 266 by 132 frame give 366 and 332.
        right = left + size.width;
        bottom = top + size.height;
        measured = size.measured;
    }
    // Mixing stored and own edges can end up here: "500,300" for a sizeable window 266 wide at x =
    // 30 takes 296 as its right edge. The window then stays put, while a bad height goes to the
    // designed place below.
    if (right <= left)
        return {std::nullopt, now.frameKnown};

    const auto inRange = [](std::int64_t v) { return v >= -kCoordinateLimit && v <= kCoordinateLimit; };
    // The extents need their own test: edges of -32767 and 32767 each pass, yet the width of 65534
    // does not.
    const bool possible = bottom > top && inRange(left) && inRange(top) && inRange(right) && inRange(bottom)
                          && right - left <= kCoordinateLimit && bottom - top <= kCoordinateLimit;
    // Only the title bar's rows count. On a monitor starting at y = 0, a frame at top -30 with a
    // bar of 20 is sent home even if its body shows.
    if (!possible
        || !meetsAScreen(left, top, right, titleBarBottom(top, bottom, now.titleBarHeight), now.screens))
        return atHome(r);
    // The range check above makes these narrowing casts lossless.
    r.left = std::int32_t(left);
    r.top = std::int32_t(top);
    r.right = std::int32_t(right);
    r.bottom = std::int32_t(bottom);
    return {r, measured};
}

} // namespace

std::optional<placement::PlacementRecord> restoredPosition(const StoredPosition& stored, const WindowNow& now)
{
    return restore(stored, now).applied;
}

// Runs the same rule as restoredPosition, so the two answers agree only when given the same
// arguments.
bool restoredSizeMeasured(const StoredPosition& stored, const WindowNow& now)
{
    return restore(stored, now).sizeMeasured;
}

int screenAt(QPoint native, const QList<ScaledScreen>& screens)
{
    int nearest = -1;
    std::int64_t best = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& a = screens[i].area;
        const auto gap = [](std::int64_t v, std::int64_t lo, std::int64_t end) {
            return v < lo ? lo - v : v >= end ? v - end + 1 : 0;
        };
        const std::int64_t dx = gap(native.x(), a.x(), std::int64_t(a.x()) + a.width());
        const std::int64_t dy = gap(native.y(), a.y(), std::int64_t(a.y()) + a.height());
        const std::int64_t d = dx * dx + dy * dy;
        // The first monitor is taken at any distance; later ones must be strictly nearer, so list
        // order settles ties.
        if (nearest < 0 || d < best) {
            nearest = i;
            best = d;
        }
    }
    return nearest;
}

QPoint toToolkit(QPoint native, const QList<ScaledScreen>& screens)
{
    const int i = screenAt(native, screens);
    // Without monitors there is no origin or scale to apply, so the point passes through
    // unchanged.
    if (i < 0)
        return native;
    const ScaledScreen& s = screens[i];
    const QPoint o = s.area.topLeft();
    const double scale = s.scale > 0 ? s.scale : 1.0;
    // The offset from the monitor's origin is scaled, never the origin, and halves round away from
    // zero: with origin 1024 and scale 2, x = 1201 gives 88.5, so 1113.
    return o + QPoint(int(std::lround((native.x() - o.x()) / scale)), int(std::lround((native.y() - o.y()) / scale)));
}

// Undoes toToolkit only for the monitor that it picked, and only to within rounding: 1113 on that
// same monitor returns as 1202, not 1201.
QPoint toNative(QPoint toolkit, const ScaledScreen& screen)
{
    const QPoint o = screen.area.topLeft();
    const double scale = screen.scale > 0 ? screen.scale : 1.0;
    return o + QPoint(int(std::lround((toolkit.x() - o.x()) * scale)), int(std::lround((toolkit.y() - o.y()) * scale)));
}

} // namespace placement_rules
