// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// One filled area as an SVG source paints it, before it is placed in a picture's window.
#pragma once

#include <QList>
#include <QPolygonF>
#include <QRgb>
#include <Qt>

namespace pictavo::artwork {

struct PaintedShape
{
    QList<QPolygonF> contours;  // flattened, in the source's viewBox pixels, each implicitly closed
    QRgb colour = 0;            // opaque
    Qt::FillRule fillRule = Qt::WindingFill;
};

} // namespace pictavo::artwork
