// SPDX-License-Identifier: GPL-3.0-or-later
// Where a line of aligned text starts. Measures nothing: the width is the caller's.
#pragma once

#include <QRect>

namespace platform {

// The left edge of a line of text `width` pixels wide, aligned in `area` as
// `alignment` says: flush with the area's right edge when it names
// Qt::AlignRight, else with its left edge. A line wider than a right-aligned
// area starts left of it. What a field paints, where a screen reader is told
// a character stands and which edge a self-sizing label keeps all ask here.
inline int alignedTextLeft(const QRect& area, int width, Qt::Alignment alignment)
{
    return (alignment & Qt::AlignRight) ? area.x() + area.width() - width : area.x();
}

} // namespace platform
