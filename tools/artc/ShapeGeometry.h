// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns painted curves and pens into the straight-edged filled contours a stored picture holds.
#pragma once

#include <QList>
#include <QPolygonF>

class QPainterPath;
class QPen;
class QTransform;

namespace pictavo::artwork {

// The path's contours as polygons in pixels, curves flattened to within about a tenth of a pixel: smooth at
// twice the natural size, and no finer, since every extra point costs bytes.
QList<QPolygonF> flattenedContours(const QPainterPath &path, const QTransform &toPixels);

// The area the pen covers when it strokes the path, in the path's own coordinates (the pen's width is
// measured there too); fill it with the non-zero rule.
QPainterPath strokeOutline(const QPainterPath &path, const QPen &pen, const QTransform &toPixels);

} // namespace pictavo::artwork
