// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A vector picture prepared for drawing: its filled shapes in paint order, read once and never changed.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QRgb>

#include <vector>

namespace pictavo {

struct FilledShape
{
    // Closed contours in unit coordinates: the window in force when the shape was drawn maps onto 0..1 on both
    // axes, so the player only scales to the destination. The points of all contours lie one after another;
    // contourEnds holds, per contour, the index one past its last point.
    std::vector<QPointF> points;
    std::vector<int> contourEnds;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    QRgb colour = 0;
    QRectF bounds;

    // The same contours as a Qt path, for paint devices our own filler does not write to.
    QPainterPath path() const;
};

struct Drawing
{
    std::vector<FilledShape> shapes;
};

} // namespace pictavo
