// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads SVG sources into the filled shapes they paint.
#pragma once

#include "PaintedShape.h"

#include <QList>
#include <QSizeF>
#include <QStringList>

namespace pictavo::artwork {

struct SvgDrawing
{
    QSizeF size;                // the sources' common viewBox size, in pixels
    QList<PaintedShape> shapes; // in paint order, relative to the viewBox's top-left corner
};

// Paints the sources one after the other into one frame; they must all have the same viewBox size.
// Throws ArtworkError naming the source that cannot be read or holds what a picture cannot store.
SvgDrawing paintSvgSources(const QStringList &paths);

} // namespace pictavo::artwork
