// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The filler's layers: the work area of each shape, its strips of coverage, and the sinks that write the
// coverage into the pixels within the clip.
#include "ScanlineFiller.h"

#include "CoverageStrip.h"

#include <QImage>

#include <cmath>

namespace pictavo {

namespace {

// The shape's points in the work area's pixels, kept per thread so that painting allocates nothing once grown.
std::vector<QPointF> &threadPoints()
{
    thread_local std::vector<QPointF> points;
    return points;
}

} // namespace

ScanlineFiller::ScanlineFiller(QImage &image, const QRegion &clip)
    : m_pixels(reinterpret_cast<std::uint32_t *>(image.bits())), m_pixelsPerLine(image.bytesPerLine() / 4)
{
    Q_ASSERT(image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32);
    const QRegion inside = clip & image.rect();
    m_clipBounds = inside.boundingRect();
    // A region's rectangles come in bands: rows of rectangles sharing top and bottom, ordered top to bottom and
    // left to right.
    for (const QRect &rect : inside) {
        if (m_bands.empty() || m_bands.back().top != rect.top())
            m_bands.push_back({rect.top(), rect.bottom() + 1, {}});
        m_bands.back().intervals.push_back({rect.left(), rect.right() + 1});
    }
}

void ScanlineFiller::fill(const FilledShape &shape, const QTransform &toPixels, QRgb opaqueColour)
{
    Q_ASSERT(qAlpha(opaqueColour) == 255);
    Q_ASSERT(toPixels.type() <= QTransform::TxScale);
    const QRectF bounds = toPixels.mapRect(shape.bounds);
    // Every point lies within the bounds, so finite bounds mean finite points.
    if (!std::isfinite(bounds.left()) || !std::isfinite(bounds.right()) || !std::isfinite(bounds.top())
        || !std::isfinite(bounds.bottom()))
        return;
    // The work area: the shape's pixel bounds within the clip.
    const double left = std::max(std::floor(bounds.left()), double(m_clipBounds.left()));
    const double top = std::max(std::floor(bounds.top()), double(m_clipBounds.top()));
    const double right = std::min(std::ceil(bounds.right()), double(m_clipBounds.right() + 1));
    const double bottom = std::min(std::ceil(bounds.bottom()), double(m_clipBounds.bottom() + 1));
    if (!(left < right && top < bottom))
        return;
    const QRect work(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top));

    const double scaleX = toPixels.m11();
    const double scaleY = toPixels.m22();
    const double offsetX = toPixels.dx() - work.left();
    const double offsetY = toPixels.dy() - work.top();
    std::vector<QPointF> &points = threadPoints();
    points.clear();
    for (const QPointF point : shape.points)
        points.emplace_back(point.x() * scaleX + offsetX, point.y() * scaleY + offsetY);

    CoverageStrip strip(work.width(), work.height());
    for (int stripTop = 0; stripTop < work.height(); stripTop += strip.rowsPerStrip()) {
        strip.moveTo(stripTop, std::min(stripTop + strip.rowsPerStrip(), work.height()));
        std::size_t begin = 0;
        for (const int contourEnd : shape.contourEnds) {
            const auto end = std::min(static_cast<std::size_t>(std::max(contourEnd, 0)), points.size());
            if (end <= begin)
                continue;
            QPointF from = points[end - 1];
            for (std::size_t i = begin; i < end; ++i) {
                const QPointF to = points[i];
                strip.addEdge(from.x(), from.y(), to.x(), to.y());
                from = to;
            }
            begin = end;
        }
        if (shape.fillRule == Qt::OddEvenFill)
            sweep<Qt::OddEvenFill>(strip, work, opaqueColour);
        else
            sweep<Qt::WindingFill>(strip, work, opaqueColour);
    }
}

// Each band of the clip is swept with the sink for its intervals; the rows between bands write nothing.
template<Qt::FillRule fillRule>
void ScanlineFiller::sweep(CoverageStrip &strip, const QRect &work, QRgb colour) const
{
    Q_ASSERT(m_clipBounds.contains(work));
    const int origin = work.left();
    const auto writerOfRow = [&](int row) {
        return OpaqueWriter(m_pixels + static_cast<qsizetype>(work.top() + row) * m_pixelsPerLine + origin, colour);
    };
    int row = strip.top();
    for (const Band &band : m_bands) {
        const int bandTop = std::max(band.top - work.top(), row);
        const int bandBottom = std::min(band.bottom - work.top(), strip.bottom());
        if (bandTop >= strip.bottom())
            break;
        if (bandBottom <= bandTop)
            continue;
        strip.sweep<fillRule>(row, bandTop, [](int) { return NoPixels(); });
        if (band.intervals.size() == 1) {
            const PixelInterval clip{band.intervals.front().left - origin, band.intervals.front().right - origin};
            strip.sweep<fillRule>(bandTop, bandBottom, [&](int bandRow) {
                return ClippedToInterval(writerOfRow(bandRow), clip);
            });
        } else {
            strip.sweep<fillRule>(bandTop, bandBottom, [&](int bandRow) {
                return ClippedSink(writerOfRow(bandRow), band.intervals, origin);
            });
        }
        row = bandBottom;
    }
    strip.sweep<fillRule>(row, strip.bottom(), [](int) { return NoPixels(); });
}

} // namespace pictavo
