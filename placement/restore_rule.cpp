// SPDX-License-Identifier: GPL-3.0-or-later
// The restore rule: where a window opens for the place stored in the file, and whether its size was measured.
#include "placement/restore_rule.h"
#include "placement/placement_words.h"
#include "placement/stored_names.h"

#include <algorithm>
#include <array>
#include <climits>

namespace placement_rules {

namespace {

// Window coordinates and sizes a window system can show: X11 carries them in
// 16 bits. A stored rectangle outside this is not a place a window was.
constexpr std::int64_t kCoordinateLimit = 32767;

// The stored normal rectangle's four words, each missing when it is absent
// or no integer.
using NormWords = std::array<std::optional<std::int32_t>, 4>;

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
    if (screens.isEmpty())
        return true;
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& s) {
        const std::int64_t sl = s.x(), st = s.y();
        const std::int64_t sr = sl + s.width(), sb = st + s.height();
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
    return found && stored.pixelsPerInch.value_or(now.pixelsPerInch) == now.pixelsPerInch;
}

Restore restoreFor(const StoredPosition& stored, const WindowNow& now)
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
        r.left = home.x();
        r.top = home.y();
        r.right = int(std::min<std::int64_t>(home.x() + w, INT32_MAX));
        r.bottom = int(std::min<std::int64_t>(home.y() + h, INT32_MAX));
        return {r, now.frameKnown};
    };

    placement::PlacementRecord r = now.current;
    if (!placeStored(stored, now))
        return atHome(r);

    if (!stored.minMaxPos.isEmpty()) {
        r.minX = wordInt(stored.minMaxPos, 1, 0);
        r.minY = wordInt(stored.minMaxPos, 2, 0);
        r.maxX = wordInt(stored.minMaxPos, 3, 0);
        r.maxY = wordInt(stored.minMaxPos, 4, 0);
    }
    std::int64_t left = r.left, top = r.top, right = r.right, bottom = r.bottom;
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
        right = left + size.width;
        bottom = top + size.height;
        measured = size.measured;
    }
    if (right <= left)
        return {std::nullopt, now.frameKnown};

    const auto inRange = [](std::int64_t v) { return v >= -kCoordinateLimit && v <= kCoordinateLimit; };
    const bool possible = bottom > top && inRange(left) && inRange(top) && inRange(right) && inRange(bottom)
                          && right - left <= kCoordinateLimit && bottom - top <= kCoordinateLimit;
    if (!possible
        || !meetsAScreen(left, top, right, titleBarBottom(top, bottom, now.titleBarHeight), now.screens))
        return atHome(r);
    r.left = std::int32_t(left);
    r.top = std::int32_t(top);
    r.right = std::int32_t(right);
    r.bottom = std::int32_t(bottom);
    return {r, measured, true};
}

} // namespace

StoredPosition readStoredPosition(const std::function<QString(const QString&)>& value, QSize screen)
{
    return {storedForScreen(value, stored_names::kMinMaxPos, screen),
            storedForScreen(value, stored_names::kNormPos, screen),
            parseInt(value(stored_names::kPixelsPerInch))};
}

Restore restore(const StoredPosition& stored, const WindowNow& now)
{
    return restoreFor(stored, now);
}

} // namespace placement_rules
