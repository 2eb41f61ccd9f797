// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The display list's shapes as Qt paths.
#include "Drawing.h"

namespace pictavo {

QPainterPath FilledShape::path() const
{
    QPainterPath path;
    path.setFillRule(fillRule);
    path.reserve(static_cast<int>(points.size() + contourEnds.size()));
    std::size_t begin = 0;
    for (const int end : contourEnds) {
        path.moveTo(points[begin]);
        for (std::size_t i = begin + 1; i < static_cast<std::size_t>(end); ++i)
            path.lineTo(points[i]);
        path.closeSubpath();
        begin = static_cast<std::size_t>(end);
    }
    return path;
}

} // namespace pictavo
