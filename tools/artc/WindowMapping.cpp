// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's scale is fixed by the Box, not by the drawing, so that every picture uses the same precision.
#include "WindowMapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pictavo::artwork {

namespace {

constexpr int LongerSide = 16000;

std::optional<int> toCoordinate(double units)
{
    const double rounded = std::round(units);
    if (!(rounded >= std::numeric_limits<qint16>::min() && rounded <= std::numeric_limits<qint16>::max()))
        return std::nullopt;
    return int(rounded);
}

} // namespace

QSize WindowMapping::windowExtent(QSize box)
{
    const qint64 longer = std::max(box.width(), box.height());
    const qint64 shorter = std::min(box.width(), box.height());
    // Rounded to nearest in integers, so the extent never depends on floating-point behaviour.
    const int proportional = int((2 * LongerSide * shorter + longer) / (2 * longer));
    return box.width() >= box.height() ? QSize(LongerSide, proportional) : QSize(proportional, LongerSide);
}

WindowMapping::WindowMapping(QSizeF drawingSize, QSize windowExtent, bool mirrored)
    : m_drawingSize(drawingSize), m_extent(windowExtent), m_mirrored(mirrored)
{
}

std::optional<QPoint> WindowMapping::map(QPointF pixel) const
{
    const double x = pixel.x() * m_extent.width() / m_drawingSize.width();
    const double y = pixel.y() * m_extent.height() / m_drawingSize.height();
    // Flipped after rounding, so that a mirrored picture is the exact mirror image of the unmirrored one.
    const std::optional<int> windowX = toCoordinate(m_mirrored ? m_extent.width() - std::round(x) : x);
    const std::optional<int> windowY = toCoordinate(y);
    if (!windowX || !windowY)
        return std::nullopt;
    return QPoint(*windowX, *windowY);
}

} // namespace pictavo::artwork
