// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Records painted primitives as flat-coloured filled contours, refusing what a stored picture cannot show.
#include "ShapeRecorder.h"

#include "ShapeGeometry.h"

#include <QPainter>
#include <QPainterPath>

namespace pictavo::artwork {

namespace {

// Receives a painter's drawing calls and turns them into filled, single-coloured contours in
// pixels. Vector primitives become a QPainterPath and go through record, which reads the painter's
// current state and passes the path on to recordFill and recordStroke; bitmaps, text and points go
// straight to reject. Shapes collect in m_shapes in painting order. The first rejection fills
// m_problem and stops further recording, so the shapes are a complete picture only while m_problem
// is empty.
bool isOpaqueSolid(const QBrush &brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}

// Expects a brush that isOpaqueSolid has refused, which is why a solid one can only be at fault
// for its alpha.
QString describeBrush(const QBrush &brush)
{
    if (brush.style() == Qt::SolidPattern)
        return QStringLiteral("a colour that is not fully opaque");
    if (brush.gradient() != nullptr)
        return QStringLiteral("a gradient");
    return QStringLiteral("a pattern");
}

// Leaves the path open; a caller that wants an area closes it. No points give an empty path.
QPainterPath pathThrough(const QPointF *points, int pointCount)
{
    QPainterPath path;
    if (pointCount > 0)
        path.moveTo(points[0]);
    for (int i = 1; i < pointCount; ++i)
        path.lineTo(points[i]);
    return path;
}

} // namespace

// Every feature claimed, so that the painter hands over primitives as they are, with their transform, brush
// and pen, instead of emulating what it thinks the engine lacks.
ShapeRecorder::ShapeRecorder() : QPaintEngine(AllFeatures) {}

bool ShapeRecorder::begin(QPaintDevice *)
{
    return true;
}

bool ShapeRecorder::end()
{
    return true;
}

// Nothing is cached from state changes, because record asks the painter for transform, brush, pen,
// opacity and clipping at each primitive.
void ShapeRecorder::updateState(const QPaintEngineState &) {}

void ShapeRecorder::drawPath(const QPainterPath &path)
{
    record(path, Outline::Closed);
}

void ShapeRecorder::drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode)
{
    QPainterPath path = pathThrough(points, pointCount);
    // A polyline encloses no area, so it is recorded as open and gets a stroke but no fill, even
    // if a brush is set.
    if (mode == PolylineMode) {
        record(path, Outline::Open);
        return;
    }
    // Closing makes the stroker join the last point to the first instead of putting caps on both
    // ends.
    path.closeSubpath();
    path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    record(path, Outline::Closed);
}

// Rectangles and ellipses cover the same area under either fill rule; they take SVG's default, non-zero.
void ShapeRecorder::drawRects(const QRectF *rects, int rectCount)
{
    // Each rectangle becomes a shape of its own, so its fill and stroke are both recorded before
    // the next rectangle's.
    for (int i = 0; i < rectCount; ++i) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRect(rects[i]);
        record(path, Outline::Closed);
    }
}

void ShapeRecorder::drawEllipse(const QRectF &rect)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(rect);
    record(path, Outline::Closed);
}

void ShapeRecorder::drawLines(const QLineF *lines, int lineCount)
{
    for (int i = 0; i < lineCount; ++i) {
        const QPointF ends[] = {lines[i].p1(), lines[i].p2()};
        record(pathThrough(ends, 2), Outline::Open);
    }
}

void ShapeRecorder::drawPoints(const QPointF *points, int pointCount)
{
    // The points are mapped before the box is taken, which keeps the reported area tight under
    // rotation.
    const QPolygonF cloud(QList<QPointF>(points, points + pointCount));
    reject(QStringLiteral("points"), painter()->combinedTransform().map(cloud).boundingRect());
}

void ShapeRecorder::drawPixmap(const QRectF &target, const QPixmap &, const QRectF &)
{
    reject(QStringLiteral("a bitmap image"), painter()->combinedTransform().mapRect(target));
}

void ShapeRecorder::drawTiledPixmap(const QRectF &target, const QPixmap &, const QPointF &)
{
    reject(QStringLiteral("a bitmap pattern"), painter()->combinedTransform().mapRect(target));
}

void ShapeRecorder::drawImage(const QRectF &target, const QImage &, const QRectF &, Qt::ImageConversionFlags)
{
    reject(QStringLiteral("a bitmap image"), painter()->combinedTransform().mapRect(target));
}

void ShapeRecorder::drawTextItem(const QPointF &position, const QTextItem &)
{
    // Only the position is used, so the message shows a zero-sized area at the text's origin.
    reject(QStringLiteral("text"), QRectF(painter()->combinedTransform().map(position), QSizeF(0, 0)));
}

QPaintEngine::Type ShapeRecorder::type() const
{
    return User;
}

void ShapeRecorder::record(const QPainterPath &path, Outline outline)
{
    if (!m_problem.isEmpty())
        return;
    const QPainter &painter = *this->painter();
    const QTransform toPixels = painter.combinedTransform();
    // Used for messages only; it covers the path itself, without the width of its stroke.
    const QRectF bounds = toPixels.mapRect(path.boundingRect());
    // Painter opacity is separate from a colour's alpha, so isOpaqueSolid would not notice it.
    if (painter.opacity() < 1)
        return reject(QStringLiteral("transparency (opacity below 1)"), bounds);
    if (painter.hasClipping())
        return reject(QStringLiteral("clipping"), bounds);
    // The fill is recorded before the stroke, so the stroke lies on top as SVG paints it.
    if (outline == Outline::Closed && painter.brush().style() != Qt::NoBrush)
        recordFill(path, toPixels);
    // Tested again because recordFill may just have rejected the brush.
    if (m_problem.isEmpty() && painter.pen().style() != Qt::NoPen)
        recordStroke(path, toPixels);
}

void ShapeRecorder::recordFill(const QPainterPath &path, const QTransform &toPixels)
{
    const QBrush &brush = painter()->brush();
    if (!isOpaqueSolid(brush))
        return reject(describeBrush(brush) + QStringLiteral(" as fill"), toPixels.mapRect(path.boundingRect()));
    // The contours are already in pixels here, so the transform need not be kept with the shape.
    m_shapes.append({flattenedContours(path, toPixels), brush.color().rgb(), path.fillRule()});
}

void ShapeRecorder::recordStroke(const QPainterPath &path, const QTransform &toPixels)
{
    const QPen &pen = painter()->pen();
    if (!isOpaqueSolid(pen.brush()))
        return reject(describeBrush(pen.brush()) + QStringLiteral(" as stroke"), toPixels.mapRect(path.boundingRect()));
    // A cosmetic pen keeps its width on screen whatever the scale, which a picture that scales cannot do.
    if (pen.isCosmetic())
        return reject(QStringLiteral("a non-scaling or hairline stroke"), toPixels.mapRect(path.boundingRect()));
    // The outline is made in the path's coordinates and mapped afterwards, so the pen width
    // follows the transform: width 2 under a scale of 3 covers 6 pixels.
    const QPainterPath outline = strokeOutline(path, pen, toPixels);
    // Parts of an outline can overlap, for instance where a line crosses itself; the non-zero rule
    // keeps those parts filled.
    m_shapes.append({flattenedContours(outline, toPixels), pen.color().rgb(), Qt::WindingFill});
}

void ShapeRecorder::reject(const QString &what, const QRectF &pixelBounds)
{
    // Keeps the first problem, so later ones cannot replace the message.
    if (!m_problem.isEmpty())
        return;
    // Bounds from 12.34 to 20 read as x 12.3..20.0. The description is substituted first, so it
    // must not contain place markers such as %2.
    m_problem = QStringLiteral("%1 (painted near x %2..%3, y %4..%5) cannot be stored in a picture; "
                              "use flat, opaque #RRGGBB fills and strokes")
                   .arg(what)
                   .arg(pixelBounds.left(), 0, 'f', 1)
                   .arg(pixelBounds.right(), 0, 'f', 1)
                   .arg(pixelBounds.top(), 0, 'f', 1)
                   .arg(pixelBounds.bottom(), 0, 'f', 1);
}

} // namespace pictavo::artwork
