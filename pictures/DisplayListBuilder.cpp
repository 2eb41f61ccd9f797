// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The record subset of the toy's vector pictures, one small function per record kind.
#include "DisplayListBuilder.h"

#include "MetafileFormat.h"

#include <algorithm>
#include <array>

namespace pictavo {

namespace {

using metafile::RecordFunction;

// A COLORREF is 0x00BBGGRR; a non-zero high byte would ask for a palette entry, which no picture carries.
std::optional<QRgb> rgbFromColorRef(std::uint32_t colorRef)
{
    if (colorRef >> 24)
        return std::nullopt;
    // The lowest byte is red: 0x000080FF gives red 255, green 128, blue 0.
    return qRgb(colorRef & 0xFF, (colorRef >> 8) & 0xFF, (colorRef >> 16) & 0xFF);
}

} // namespace

// All slots start empty and the table keeps this size, so creating more objects than it holds is
// refused.
DisplayListBuilder::DisplayListBuilder(std::uint16_t objectTableSize) : m_objects(objectTableSize) {}

// Looks the function up in a table and runs its handler. An unknown function and refused
// parameters both give false; a refused record leaves the drawing and the state as they were,
// though some of its parameters may have been read.
bool DisplayListBuilder::addRecord(std::uint16_t function, LittleEndianReader &parameters)
{
    using Handler = bool (DisplayListBuilder::*)(LittleEndianReader &);
    struct RecordKind
    {
        RecordFunction function;
        Handler handler;
    };
    static constexpr std::array<RecordKind, 10> kinds{{
        {RecordFunction::SetMapMode, &DisplayListBuilder::setMapMode},
        {RecordFunction::SetWindowOrg, &DisplayListBuilder::setWindowOrigin},
        {RecordFunction::SetWindowExt, &DisplayListBuilder::setWindowExtent},
        {RecordFunction::SetPolyFillMode, &DisplayListBuilder::setPolyFillMode},
        {RecordFunction::CreateBrushIndirect, &DisplayListBuilder::createBrush},
        {RecordFunction::CreatePenIndirect, &DisplayListBuilder::createPen},
        {RecordFunction::SelectObject, &DisplayListBuilder::selectObject},
        {RecordFunction::DeleteObject, &DisplayListBuilder::deleteObject},
        {RecordFunction::Polygon, &DisplayListBuilder::polygon},
        {RecordFunction::PolyPolygon, &DisplayListBuilder::polyPolygon},
    }};
    for (const RecordKind &kind : kinds) {
        if (static_cast<std::uint16_t>(kind.function) == function)
            return (this->*kind.handler)(parameters);
    }
    return false;
}

bool DisplayListBuilder::setMapMode(LittleEndianReader &parameters)
{
    const auto mode = parameters.u16();
    if (mode != metafile::MapModeAnisotropic)
        return false;
    // addShape refuses shapes until this is set, so the map mode record has to come before the
    // first polygon.
    m_anisotropic = true;
    return true;
}

// The record holds y before x, the reverse of the points in readContour, so the order of these two
// reads matters. A new origin affects later shapes only, because points are mapped as they are
// read.
bool DisplayListBuilder::setWindowOrigin(LittleEndianReader &parameters)
{
    const auto y = parameters.i16();
    const auto x = parameters.i16();
    if (!x || !y)
        return false;
    m_windowOrigin = QPointF(*x, *y);
    return true;
}

bool DisplayListBuilder::setWindowExtent(LittleEndianReader &parameters)
{
    const auto height = parameters.i16();
    const auto width = parameters.i16();
    // A zero extent would map the whole window onto a single line.
    if (!width || !height || *width == 0 || *height == 0)
        return false;
    // Negative extents are kept and flip the axis: with origin 0 and height -100, a y of -25 maps
    // to 0.25.
    m_windowExtent = QSizeF(*width, *height);
    return true;
}

bool DisplayListBuilder::setPolyFillMode(LittleEndianReader &parameters)
{
    const auto mode = parameters.u16();
    if (mode == metafile::PolyFillAlternate)
        m_fillRule = Qt::OddEvenFill;
    else if (mode == metafile::PolyFillWinding)
        m_fillRule = Qt::WindingFill;
    else
        return false;
    return true;
}

bool DisplayListBuilder::createBrush(LittleEndianReader &parameters)
{
    const auto style = parameters.u16();
    const auto colorRef = parameters.u32();
    const bool hatch = parameters.skip(2);   // no meaning for a solid brush
    if (!style || !colorRef || !hatch || *style != metafile::BrushStyleSolid)
        return false;
    const auto colour = rgbFromColorRef(*colorRef);
    if (!colour)
        return false;
    return storeObject({GdiObject::Kind::Brush, false, *colour});
}

bool DisplayListBuilder::createPen(LittleEndianReader &parameters)
{
    const auto style = parameters.u16();
    const bool width = parameters.skip(4);   // shapes are never outlined
    const auto colorRef = parameters.u32();
    if (!style || !width || !colorRef)
        return false;
    const auto colour = rgbFromColorRef(*colorRef);
    if (!colour)
        return false;
    // The mask drops the other style bits before the comparison. A visible pen is still stored;
    // addShape refuses the shape if such a pen is selected when it is drawn.
    return storeObject({GdiObject::Kind::Pen, (*style & metafile::PenStyleMask) == metafile::PenStyleNull, *colour});
}

// Takes the lowest empty slot, because later records name objects by slot number. With slots 0 to
// 2 full, deleting 1 makes the next object created number 1 again, whether pen or brush.
bool DisplayListBuilder::storeObject(const GdiObject &object)
{
    for (auto &slot : m_objects) {
        if (!slot) {
            slot = object;
            return true;
        }
    }
    return false;
}

bool DisplayListBuilder::selectObject(LittleEndianReader &parameters)
{
    const auto slot = parameters.u16();
    if (!slot || *slot >= m_objects.size() || !m_objects[*slot])
        return false;
    const GdiObject &object = *m_objects[*slot];
    (object.kind == GdiObject::Kind::Pen ? m_pen : m_brush) = object;
    return true;
}

bool DisplayListBuilder::deleteObject(LittleEndianReader &parameters)
{
    const auto slot = parameters.u16();
    if (!slot || *slot >= m_objects.size() || !m_objects[*slot])
        return false;
    // The pen or brush in use stays in use, as a device context keeps a selected object alive.
    m_objects[*slot].reset();
    return true;
}

// Appends count points to the shape as fractions of the window. With origin (10, 20) and extent
// (200, 100), the point (60, 70) becomes (0.25, 0.5). Points outside the window are not clamped
// and fall below 0 or above 1.
bool DisplayListBuilder::readContour(LittleEndianReader &parameters, int count, FilledShape &shape) const
{
    Q_ASSERT(count > 0);
    // The window extent was refused when zero, so the division below is always finite.
    Q_ASSERT(m_windowExtent.width() != 0 && m_windowExtent.height() != 0);
    // This one check covers every read in the loop, which dereferences its results untested: a
    // point is two 16-bit values, four bytes.
    if (parameters.remaining() < qsizetype{count} * 4)
        return false;
    for (int i = 0; i < count; ++i) {
        const auto x = *parameters.i16();
        const auto y = *parameters.i16();
        shape.points.emplace_back((x - m_windowOrigin.x()) / m_windowExtent.width(),
                                  (y - m_windowOrigin.y()) / m_windowExtent.height());
    }
    // Each entry is the index just past its contour's last point, so contours of 3 and 4 points
    // give 3 and 7.
    shape.contourEnds.push_back(static_cast<int>(shape.points.size()));
    return true;
}

// Stamps the shape with the fill rule and brush colour in force now; later records do not change
// it. The shape needs at least one point, as the extremes below are dereferenced, and both callers
// refuse zero counts.
bool DisplayListBuilder::addShape(FilledShape &&shape)
{
    // Shapes must be filled areas without outlines, drawn in the anisotropic mapping.
    if (!m_anisotropic || !m_brush || !m_pen || !m_pen->invisible)
        return false;
    shape.fillRule = m_fillRule;
    shape.colour = m_brush->colour;
    // The extremes are taken after mapping, so left stays below right even where a negative extent
    // has mirrored the points.
    const auto [left, right] = std::minmax_element(shape.points.begin(), shape.points.end(),
                                                   [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [top, bottom] = std::minmax_element(shape.points.begin(), shape.points.end(),
                                                   [](QPointF a, QPointF b) { return a.y() < b.y(); });
    shape.bounds = QRectF(QPointF(left->x(), top->y()), QPointF(right->x(), bottom->y()));
    m_drawing.shapes.push_back(std::move(shape));
    return true;
}

bool DisplayListBuilder::polygon(LittleEndianReader &parameters)
{
    const auto count = parameters.i16();
    // The count is signed, so a negative one has to be refused before it reaches reserve as a huge
    // size.
    if (!count || *count <= 0)
        return false;
    FilledShape shape;
    shape.points.reserve(*count);
    if (!readContour(parameters, *count, shape))
        return false;
    return addShape(std::move(shape));
}

// All the point counts come first, then all the points, so the counts are collected before any
// contour is read. Triangle and square: 2 bytes for the number of polygons, 4 for the counts 3 and
// 4, 28 for the points.
bool DisplayListBuilder::polyPolygon(LittleEndianReader &parameters)
{
    const auto polygonCount = parameters.u16();
    if (!polygonCount || *polygonCount == 0 || parameters.remaining() < qsizetype{*polygonCount} * 2)
        return false;
    std::vector<int> pointCounts;
    pointCounts.reserve(*polygonCount);
    qsizetype totalPoints = 0;
    for (int i = 0; i < *polygonCount; ++i) {
        const auto count = *parameters.i16();
        if (count <= 0)
            return false;
        pointCounts.push_back(count);
        totalPoints += count;
    }
    // Only as much room as the record can fill: each point takes four bytes.
    if (parameters.remaining() < totalPoints * 4)
        return false;
    FilledShape shape;
    shape.points.reserve(static_cast<std::size_t>(totalPoints));
    shape.contourEnds.reserve(pointCounts.size());
    // The contours go into one shape and are filled together under one rule, so with the alternate
    // rule an inner contour cuts a hole in the outer one.
    for (int count : pointCounts) {
        if (!readContour(parameters, count, shape))
            return false;
    }
    return addShape(std::move(shape));
}

} // namespace pictavo
