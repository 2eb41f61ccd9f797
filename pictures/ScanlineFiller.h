// Fills a picture's shapes straight into 32-bit pixels, with each edge pixel covered in proportion to its area.
#pragma once

#include "Drawing.h"

#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <vector>

class QImage;

namespace pictavo {

// Writes into an image of Format_ARGB32_Premultiplied or Format_RGB32 and nowhere outside the clip region. The
// shapes are laid over the pixels already there (source over), so overlapping shapes and the background mix at
// their edges exactly as a painter's antialiased fill would.
class ScanlineFiller
{
public:
    // The clip is in the image's pixels; it is cut to the image.
    ScanlineFiller(QImage &image, const QRegion &clip);

    // What the edges crossing one pixel leave there: see the source for how the pixels are worked out.
    struct Cell
    {
        float area = 0;
        float cover = 0;
    };

    // Fills the shape, whose points go through toPixels: a scale and a translation, no rotation or shear.
    // premultipliedColour is the colour to lay down, alpha included.
    void fill(const FilledShape &shape, const QTransform &toPixels, QRgb premultipliedColour);

private:
    struct Interval
    {
        int left;
        int right;   // one past the last pixel
    };
    struct Band
    {
        int top;
        int bottom;
        std::vector<Interval> intervals;
    };

    // Adds the signed area a straight edge leaves to its right, row by row, in the current work area.
    // Coordinates are in pixels from the work area's top left corner.
    void addEdge(double x0, double y0, double x1, double y1);
    void addEdgeInsideColumns(double x0, double y0, double x1, double y1);
    void addRowCrossing(int row, double xFrom, double xTo, double height);
    // Turns the cells into pixels row by row and leaves them all zero.
    template<Qt::FillRule fillRule>
    void sweep(QRgb colour);
    template<Qt::FillRule fillRule, bool oneInterval, bool opaque>
    void sweepRow(int row, const Band &clip, QRgb colour);
    // Lays the colour at one coverage level over the pixels from..to (work area columns) of image row y, within
    // a clip of several intervals.
    void blendRun(const Band &clip, int y, int from, int to, int coverage, QRgb colour) const;

    std::uint32_t *m_pixels = nullptr;
    qsizetype m_pixelsPerLine = 0;
    QRect m_clipBounds;
    std::vector<Band> m_bands;

    // The current shape's work area: its pixel bounds within the clip, filled a band of rows at a time. Each row
    // has one cell more than the area is wide; the last collects what lies right of it. The cells and their
    // in-use bits are shared by all fills on a thread and left all zero after each band, so painting allocates
    // nothing once they have grown.
    QRect m_work;
    // The rows of the work area whose cells are being filled, counted from its top.
    int m_bandTop = 0;
    int m_bandBottom = 0;
    int m_cellsPerRow = 0;
    int m_wordsPerRow = 0;
    Cell *m_cells = nullptr;
    std::uint64_t *m_used = nullptr;
};

} // namespace pictavo
