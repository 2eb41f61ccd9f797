// A vector picture prepared for drawing: its filled shapes in paint order, read once and never changed.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QRgb>

#include <vector>

namespace pictavo {

struct FilledShape
{
    // Contours in unit coordinates: the window in force when the shape was drawn maps onto 0..1 on both axes,
    // so the player only scales to the destination. The path's fill rule is the poly-fill mode of the record.
    QPainterPath path;
    QRgb colour = 0;
    QRectF bounds;
};

struct Drawing
{
    std::vector<FilledShape> shapes;
};

} // namespace pictavo
