// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Flattening and stroking at a tolerance set in pixels, whatever the coordinates the source was drawn in.
#include "ShapeGeometry.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace pictavo::artwork {

namespace {

// Qt splits a curve until its control points lie within half a unit of its chord, in whatever coordinates the
// curve is handed over in, so pixels handed over magnified 2.5 times end the splitting at a fifth of a pixel.
// Measured on circles of radius 1.5 to 150 px, the polygon then strays 0.03 to 0.09 px from the curve.
constexpr qreal Magnification = 2.5;

// How closely the stroker's offset curves follow the true outline, before they are flattened in turn.
constexpr qreal StrokeToleranceInPixels = 0.05;

// How many pixels one unit of the transform's input may become, at most.
qreal largestScale(const QTransform &transform)
{
    return std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
}

} // namespace

QList<QPolygonF> flattenedContours(const QPainterPath &path, const QTransform &toPixels)
{
    const QTransform shrink = QTransform::fromScale(1 / Magnification, 1 / Magnification);
    QList<QPolygonF> contours = path.toSubpathPolygons(toPixels * QTransform::fromScale(Magnification, Magnification));
    for (QPolygonF &contour : contours)
        contour = shrink.map(contour);
    return contours;
}

QPainterPath strokeOutline(const QPainterPath &path, const QPen &pen, const QTransform &toPixels)
{
    QPainterPathStroker stroker(pen);
    // The stroker approximates the offset curves to within this threshold, in the path's own coordinates.
    const qreal scale = largestScale(toPixels);
    if (scale > 0)
        stroker.setCurveThreshold(StrokeToleranceInPixels / scale);
    return stroker.createStroke(path);
}

} // namespace pictavo::artwork
