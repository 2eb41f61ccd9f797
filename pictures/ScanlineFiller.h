// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a picture's shapes straight into 32-bit pixels, with each edge pixel covered in proportion to its area.
#pragma once

#include "CoverageSinks.h"
#include "Drawing.h"

#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <vector>

class QImage;

namespace pictavo {

class CoverageStrip;

// Writes into an image of Format_ARGB32_Premultiplied or Format_RGB32 and nowhere outside the clip region. The
// shapes are laid over the pixels already there, so overlapping shapes and the background mix at their edges
// exactly as a painter's antialiased fill would. Colours are opaque: anything translucent is left to Qt's painter.
class ScanlineFiller
{
public:
    // The clip is in the image's pixels; it is cut to the image.
    ScanlineFiller(QImage &image, const QRegion &clip);

    // Fills the shape, whose points go through toPixels: a scale and a translation, no rotation or shear.
    void fill(const FilledShape &shape, const QTransform &toPixels, QRgb opaqueColour);

private:
    // A row of the clip region's rectangles, all sharing top and bottom, as QRegion keeps them.
    struct Band
    {
        int top;
        int bottom;
        std::vector<PixelInterval> intervals;
    };

    // Sweeps the strip's rows into the pixels of the work area (in image pixels) that lie within the clip.
    template<Qt::FillRule fillRule>
    void sweep(CoverageStrip &strip, const QRect &work, QRgb colour) const;

    std::uint32_t *m_pixels = nullptr;
    qsizetype m_pixelsPerLine = 0;
    QRect m_clipBounds;
    std::vector<Band> m_bands;
};

} // namespace pictavo
