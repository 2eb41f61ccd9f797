// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a drawing's pixels land in a stored picture's window.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace pictavo::artwork {

// The drawing's frame is stretched onto the whole window, each axis on its own, and rounded to whole window
// units; a mirrored picture is flipped left to right.
class WindowMapping
{
public:
    // The window extent for a Box: 16000 units on its longer side, the shorter side in proportion, rounded.
    static QSize windowExtent(QSize box);

    WindowMapping(QSizeF drawingSize, QSize windowExtent, bool mirrored);

    QSize extent() const { return m_extent; }
    // The point in window units; nullopt when it lies too far outside for a signed 16-bit coordinate.
    std::optional<QPoint> map(QPointF pixel) const;

private:
    QSizeF m_drawingSize;
    QSize m_extent;
    bool m_mirrored;
};

} // namespace pictavo::artwork
