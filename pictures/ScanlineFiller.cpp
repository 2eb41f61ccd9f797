// Area coverage by accumulation. Each edge leaves, in the cells of the pixel rows it crosses, its height signed by
// its direction ("cover", felt by every pixel right of the cell) and the part of that height lying right of the
// edge within the cell's own pixel ("area"). Walking a row from the left and adding up the covers gives, at every
// pixel, the winding number weighted by how much of the pixel is inside: whole numbers inside and outside,
// fractions along the edges. Only cells an edge touched need visiting; between them the sum stays the same, so
// runs inside a shape are filled in one go.
#include "ScanlineFiller.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

namespace pictavo {

namespace {

struct Scratch
{
    std::vector<ScanlineFiller::Cell> cells;
    std::vector<std::uint64_t> used;
    std::vector<QPointF> points;
};

// The most cells a band of rows may use: 256 KiB, well inside the processor's second-level cache.
constexpr int CellsPerBand = 32768;

Scratch &threadScratch()
{
    thread_local Scratch scratch;
    return scratch;
}

// Sums of byte products held two channels at a time (red and blue, alpha and green, each in 16 bits), divided by
// 255 with rounding and packed back into one pixel.
std::uint32_t dividedBy255(std::uint32_t redBlue, std::uint32_t alphaGreen)
{
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

// Each byte of a premultiplied pixel times alpha / 255, rounded.
std::uint32_t byteMul(std::uint32_t pixel, std::uint32_t alpha)
{
    return dividedBy255((pixel & 0xff00ff) * alpha, ((pixel >> 8) & 0xff00ff) * alpha);
}

// Rounding down or up for numbers no lower than -2, as the edge positions inside the work area are; plain
// conversions are much cheaper than the library's general std::floor and std::ceil.
int floorOf(double x)
{
    return static_cast<int>(x + 2) - 2;
}

int ceilOf(double x)
{
    const int below = floorOf(x);
    return below == x ? below : below + 1;
}

// 0..255 from the weighted winding number: any winding inside for the winding rule, odd windings for even-odd.
template<Qt::FillRule fillRule>
int coverageLevel(float winding)
{
    float inside = std::abs(winding);
    if constexpr (fillRule == Qt::OddEvenFill) {
        inside -= 2.0f * static_cast<float>(static_cast<int>(inside * 0.5f));
        if (inside > 1.0f)
            inside = 2.0f - inside;
    } else {
        inside = std::min(inside, 1.0f);
    }
    return static_cast<int>(inside * 255.0f + 0.5f);
}

// Runs of opaque pixels are most of what a picture writes; where the processor has 256-bit stores, they are used.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target_clones("avx2", "default")))
#endif
void fillPixels(std::uint32_t *pixels, int count, std::uint32_t colour)
{
    for (int i = 0; i < count; ++i)
        pixels[i] = colour;
}

// One pixel with the colour laid over it at the coverage level.
std::uint32_t blendedPixel(std::uint32_t pixel, int coverage, QRgb colour)
{
    const std::uint32_t source = byteMul(colour, std::uint32_t(coverage));
    return source + byteMul(pixel, 255 - qAlpha(source));
}

// The same for an opaque colour, in one step: the pixel moved towards the colour by coverage / 255.
std::uint32_t mixedPixel(std::uint32_t pixel, int coverage, QRgb colour)
{
    const auto towards = std::uint32_t(coverage);
    const std::uint32_t away = 255 - towards;
    return dividedBy255((colour & 0xff00ff) * towards + (pixel & 0xff00ff) * away,
                        ((colour >> 8) & 0xff00ff) * towards + ((pixel >> 8) & 0xff00ff) * away);
}

// The pixel with the colour laid over it at the coverage level; the same result wherever the pixel lies in a
// clip, so a picture repainted in parts matches one painted whole.
std::uint32_t coveredPixel(std::uint32_t pixel, int coverage, QRgb colour)
{
    return qAlpha(colour) == 255 ? mixedPixel(pixel, coverage, colour) : blendedPixel(pixel, coverage, colour);
}

// Lays the colour at the coverage level over count pixels (none when count is not positive).
void blendPixels(std::uint32_t *pixels, int count, int coverage, QRgb colour)
{
    if (coverage == 255 && qAlpha(colour) == 255) {
        fillPixels(pixels, count, colour);
        return;
    }
    for (int i = 0; i < count; ++i)
        pixels[i] = coveredPixel(pixels[i], coverage, colour);
}

} // namespace

ScanlineFiller::ScanlineFiller(QImage &image, const QRegion &clip)
    : m_pixels(reinterpret_cast<std::uint32_t *>(image.bits())), m_pixelsPerLine(image.bytesPerLine() / 4)
{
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

void ScanlineFiller::fill(const FilledShape &shape, const QTransform &toPixels, QRgb premultipliedColour)
{
    const QRectF bounds = toPixels.mapRect(shape.bounds);
    // Every point lies within the bounds, so finite bounds mean finite points.
    if (!std::isfinite(bounds.left()) || !std::isfinite(bounds.right()) || !std::isfinite(bounds.top())
        || !std::isfinite(bounds.bottom()))
        return;
    const double left = std::max(std::floor(bounds.left()), double(m_clipBounds.left()));
    const double top = std::max(std::floor(bounds.top()), double(m_clipBounds.top()));
    const double right = std::min(std::ceil(bounds.right()), double(m_clipBounds.right() + 1));
    const double bottom = std::min(std::ceil(bounds.bottom()), double(m_clipBounds.bottom() + 1));
    if (!(left < right && top < bottom))
        return;
    m_work = QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                   static_cast<int>(bottom - top));

    m_cellsPerRow = m_work.width() + 1;
    m_wordsPerRow = (m_cellsPerRow + 63) / 64;
    Scratch &scratch = threadScratch();
    const int rowsPerBand = std::clamp(CellsPerBand / m_cellsPerRow, 1, m_work.height());
    scratch.cells.resize(std::max(scratch.cells.size(), std::size_t(rowsPerBand) * m_cellsPerRow), Cell{});
    scratch.used.resize(std::max(scratch.used.size(), std::size_t(rowsPerBand) * m_wordsPerRow), 0);
    m_cells = scratch.cells.data();
    m_used = scratch.used.data();

    const double scaleX = toPixels.m11();
    const double scaleY = toPixels.m22();
    const double offsetX = toPixels.dx() - m_work.left();
    const double offsetY = toPixels.dy() - m_work.top();
    std::vector<QPointF> &points = scratch.points;
    points.clear();
    for (const QPointF point : shape.points)
        points.emplace_back(point.x() * scaleX + offsetX, point.y() * scaleY + offsetY);

    // Large shapes a band of rows at a time, so the cells in use stay in the processor's cache and the working
    // memory stays small however large the picture is drawn.
    for (m_bandTop = 0; m_bandTop < m_work.height(); m_bandTop += rowsPerBand) {
        m_bandBottom = std::min(m_bandTop + rowsPerBand, m_work.height());
        std::size_t begin = 0;
        for (const int contourEnd : shape.contourEnds) {
            const auto end = std::min(static_cast<std::size_t>(std::max(contourEnd, 0)), points.size());
            if (end <= begin)
                continue;
            QPointF from = points[end - 1];
            for (std::size_t i = begin; i < end; ++i) {
                const QPointF to = points[i];
                addEdge(from.x(), from.y(), to.x(), to.y());
                from = to;
            }
            begin = end;
        }
        if (shape.fillRule == Qt::OddEvenFill)
            sweep<Qt::OddEvenFill>(premultipliedColour);
        else
            sweep<Qt::WindingFill>(premultipliedColour);
    }
}

void ScanlineFiller::addEdge(double x0, double y0, double x1, double y1)
{
    if (y0 == y1 || std::max(y0, y1) <= m_bandTop || std::min(y0, y1) >= m_bandBottom)
        return;
    // What lies left of the work area still adds its whole height to every pixel right of it, and what lies right
    // of it touches none: both parts count as vertical edges on the border, which keeps every column index small
    // however far away a point was put.
    const double leftBorder = -1;
    const double rightBorder = m_work.width() + 1;
    if (std::min(x0, x1) >= leftBorder && std::max(x0, x1) <= rightBorder) {
        addEdgeInsideColumns(x0, y0, x1, y1);
        return;
    }
    std::array<double, 4> cuts{0, 1, 1, 1};
    std::size_t cutCount = 1;
    if (x0 != x1) {
        for (const double border : {leftBorder, rightBorder}) {
            const double t = (border - x0) / (x1 - x0);
            if (t > 0 && t < 1)
                cuts[cutCount++] = t;
        }
    }
    if (cutCount == 3 && cuts[1] > cuts[2])
        std::swap(cuts[1], cuts[2]);
    cuts[cutCount++] = 1;
    const auto pointAt = [&](double t, double &x, double &y) {
        x = t == 1 ? x1 : x0 + (x1 - x0) * t;
        y = t == 1 ? y1 : y0 + (y1 - y0) * t;
        x = std::clamp(x, leftBorder, rightBorder);
    };
    for (std::size_t i = 0; i + 1 < cutCount; ++i) {
        double fromX = 0, fromY = 0, toX = 0, toY = 0;
        pointAt(cuts[i], fromX, fromY);
        pointAt(cuts[i + 1], toX, toY);
        addEdgeInsideColumns(fromX, fromY, toX, toY);
    }
}

void ScanlineFiller::addEdgeInsideColumns(double x0, double y0, double x1, double y1)
{
    if (y0 == y1)
        return;
    float direction = 1;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        direction = -1;
    }
    const double dxdy = (x1 - x0) / (y1 - y0);
    // Height per unit of width; infinite for a vertical edge, which never leaves its pixel.
    const float heightPerWidth =
        x0 == x1 ? std::numeric_limits<float>::infinity() : static_cast<float>((y1 - y0) / std::abs(x1 - x0));
    const int firstRow = y0 <= m_bandTop ? m_bandTop : floorOf(y0);
    const int endRow = y1 >= m_bandBottom ? m_bandBottom : ceilOf(y1);
    const int lastCell = m_cellsPerRow - 1;
    double rowTop = std::max(y0, double(firstRow));
    double x = x0 + (rowTop - y0) * dxdy;
    for (int row = firstRow; row < endRow; ++row) {
        const double rowBottom = std::min(double(row + 1), y1);
        const double nextX = rowBottom == y1 ? x1 : x0 + (rowBottom - y0) * dxdy;
        const float height = static_cast<float>(rowBottom - rowTop) * direction;
        // Most crossings stay within two neighbouring pixels of the work area; those are added here in one way
        // whether they reach the second or not, the rest by addRowCrossing.
        const double low = std::min(x, nextX);
        const double high = std::max(x, nextX);
        const int column = floorOf(low);
        if (column >= 0 && column < lastCell && high <= column + 2) {
            const double border = column + 1;
            const float firstHeight = std::copysign(
                std::min(static_cast<float>(border - low) * heightPerWidth, std::abs(height)), height);
            const float secondHeight = height - firstHeight;
            const auto firstMiddle = static_cast<float>(0.5 * (low + std::min(high, border)) - column);
            const auto secondMiddle = static_cast<float>(0.5 * (std::max(high, border) - border));
            Cell *cells = m_cells + static_cast<std::size_t>(row - m_bandTop) * m_cellsPerRow + column;
            cells[0].area += firstHeight * (1 - firstMiddle);
            cells[0].cover += firstHeight;
            cells[1].area += secondHeight * (1 - secondMiddle);
            cells[1].cover += secondHeight;
            const auto index = static_cast<unsigned>(column);
            std::uint64_t *used = m_used + static_cast<std::size_t>(row - m_bandTop) * m_wordsPerRow;
            used[index / 64] |= std::uint64_t{1} << (index % 64);
            used[(index + 1) / 64] |= std::uint64_t{secondHeight != 0} << ((index + 1) % 64);
        } else {
            addRowCrossing(row, x, nextX, height);
        }
        x = nextX;
        rowTop = rowBottom;
    }
}

void ScanlineFiller::addRowCrossing(int row, double xFrom, double xTo, double height)
{
    Cell *cells = m_cells + static_cast<std::size_t>(row - m_bandTop) * m_cellsPerRow;
    std::uint64_t *used = m_used + static_cast<std::size_t>(row - m_bandTop) * m_wordsPerRow;
    const auto add = [cells, used](int column, double area, double cover) {
        cells[column].area += static_cast<float>(area);
        cells[column].cover += static_cast<float>(cover);
        const auto index = static_cast<unsigned>(column);
        used[index / 64] |= std::uint64_t{1} << (index % 64);
    };
    // A cell left of the work area counts wholly at its first pixel; right of it, in the extra cell no pixel
    // reads. The edge never reaches further than one pixel beyond either side, so only its end cells can fall
    // outside.
    const int lastCell = m_cellsPerRow - 1;
    const auto addAtEnd = [&](int column, double area, double cover) {
        if (column < 0)
            add(0, cover, cover);
        else
            add(std::min(column, lastCell), area, cover);
    };

    const double low = std::min(xFrom, xTo);
    const double high = std::max(xFrom, xTo);
    const int first = floorOf(low);
    const int last = ceilOf(high);
    if (last <= first + 1) {
        // Within one pixel: the part of its height right of the edge's middle.
        const double middle = 0.5 * (xFrom + xTo) - first;
        addAtEnd(first, height * (1 - middle), height);
        return;
    }
    // Across several pixels: a triangle in the first, equal slices in between, the rest in the last. Each share
    // is felt in full from its own pixel on.
    const double perPixel = 1 / (high - low);
    const double firstFraction = low - first;
    const double firstArea = height * 0.5 * perPixel * (1 - firstFraction) * (1 - firstFraction);
    const double lastFraction = high - last + 1;
    const double lastArea = height * 0.5 * perPixel * lastFraction * lastFraction;
    const auto spread = [&](const auto &addToEnd) {
        addToEnd(first, firstArea, firstArea);
        double placed = firstArea + lastArea;
        if (last > first + 2) {
            const double secondArea = height * perPixel * (1.5 - firstFraction) - firstArea;
            addToEnd(first + 1, secondArea, secondArea);
            const double slice = height * perPixel;
            for (int column = first + 2; column < last - 1; ++column)
                add(column, slice, slice);
            placed += secondArea + (last - first - 3) * slice;
        }
        addToEnd(last - 1, height - placed, height - placed);
        addToEnd(last, lastArea, lastArea);
    };
    if (first >= 0 && last <= lastCell)
        spread(add);
    else
        spread(addAtEnd);
}

template<Qt::FillRule fillRule>
void ScanlineFiller::sweep(QRgb colour)
{
    static const Band nowhere{};
    const bool opaque = qAlpha(colour) == 255;
    auto band = m_bands.cbegin();
    for (int row = m_bandTop; row < m_bandBottom; ++row) {
        const int y = m_work.top() + row;
        while (band != m_bands.cend() && band->bottom <= y)
            ++band;
        // Rows outside the clip still have their cells cleared.
        const Band &clip = band != m_bands.cend() && band->top <= y ? *band : nowhere;
        if (clip.intervals.size() != 1)
            sweepRow<fillRule, false, false>(row, clip, colour);
        else if (opaque)
            sweepRow<fillRule, true, true>(row, clip, colour);
        else
            sweepRow<fillRule, true, false>(row, clip, colour);
    }
}

template<Qt::FillRule fillRule, bool oneInterval, bool opaque>
void ScanlineFiller::sweepRow(int row, const Band &clip, QRgb colour)
{
    const int y = m_work.top() + row;
    // With one stretch of the row to draw in, pixels are written here directly; otherwise through blendRun.
    const int clipFrom = oneInterval ? std::max(clip.intervals.front().left - m_work.left(), 0) : 0;
    const int clipTo = oneInterval ? std::min(clip.intervals.front().right - m_work.left(), m_work.width()) : 0;
    std::uint32_t *pixels = m_pixels + static_cast<qsizetype>(y) * m_pixelsPerLine + m_work.left();
    const auto blendRunOf = [&](int from, int to, int level) {
        if constexpr (oneInterval) {
            from = std::max(from, clipFrom);
            to = std::min(to, clipTo);
            if (opaque && level == 255)
                fillPixels(pixels + from, to - from, colour);
            else
                blendPixels(pixels + from, to - from, level, colour);
        } else {
            blendRun(clip, y, from, std::min(to, m_work.width()), level, colour);
        }
    };

    Cell *cells = m_cells + static_cast<std::size_t>(row - m_bandTop) * m_cellsPerRow;
    std::uint64_t *used = m_used + static_cast<std::size_t>(row - m_bandTop) * m_wordsPerRow;
    float winding = 0;
    int nextPixel = 0;
    for (int word = 0; word < m_wordsPerRow; ++word) {
        std::uint64_t bits = used[word];
        used[word] = 0;
        while (bits) {
            const int column = word * 64 + std::countr_zero(bits);
            bits &= bits - 1;
            if (column > nextPixel) {
                if (const int level = coverageLevel<fillRule>(winding))
                    blendRunOf(nextPixel, column, level);
            }
            const Cell cell = cells[column];
            cells[column] = Cell{};
            const int level = coverageLevel<fillRule>(winding + cell.area);
            if constexpr (oneInterval) {
                // A blend at level 0 or 255 gives the right pixel too, so the level needs no test here.
                if (column >= clipFrom && column < clipTo) {
                    pixels[column] = opaque ? mixedPixel(pixels[column], level, colour)
                                            : blendedPixel(pixels[column], level, colour);
                }
            } else if (level != 0) {
                blendRunOf(column, column + 1, level);
            }
            winding += cell.cover;
            nextPixel = column + 1;
        }
    }
}

void ScanlineFiller::blendRun(const Band &clip, int y, int from, int to, int coverage, QRgb colour) const
{
    std::uint32_t *line = m_pixels + static_cast<qsizetype>(y) * m_pixelsPerLine;
    for (const Interval &interval : clip.intervals) {
        const int runFrom = std::max(interval.left, m_work.left() + from);
        const int runTo = std::min(interval.right, m_work.left() + to);
        blendPixels(line + runFrom, runTo - runFrom, coverage, colour);
    }
}

} // namespace pictavo
