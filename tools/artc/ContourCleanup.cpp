// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Exact integer tests on window units, so cleaning never moves a point and always gives the same result.
#include "ContourCleanup.h"

namespace pictavo::artwork {

namespace {

// Whether b lies on the line through a and c (or repeats one of them).
bool isStraight(const QPoint &a, const QPoint &b, const QPoint &c)
{
    const qint64 cross = qint64(b.x() - a.x()) * (c.y() - b.y()) - qint64(b.y() - a.y()) * (c.x() - b.x());
    return cross == 0;
}

} // namespace

QPolygon cleanedContour(const QPolygon &contour)
{
    QPolygon kept;
    kept.reserve(contour.size());
    for (const QPoint &point : contour) {
        while (kept.size() >= 2 && isStraight(kept[kept.size() - 2], kept.last(), point))
            kept.removeLast();
        if (kept.isEmpty() || kept.last() != point)
            kept.append(point);
    }
    // The same tests across the seam where the contour closes, until nothing changes there.
    while (kept.size() >= 3) {
        const qsizetype n = kept.size();
        if (kept.last() == kept.first() || isStraight(kept[n - 2], kept[n - 1], kept[0]))
            kept.removeLast();
        else if (isStraight(kept[n - 1], kept[0], kept[1]))
            kept.removeFirst();
        else
            break;
    }
    if (kept.size() < 3)
        return {};
    return kept;
}

} // namespace pictavo::artwork
