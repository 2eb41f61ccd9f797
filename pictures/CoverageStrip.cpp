// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Area coverage by accumulation. Each edge leaves, in the cells of the pixel rows it crosses, its height signed by
// its direction ("cover", felt by every pixel right of the cell) and the part of that height lying right of the
// edge within the cell's own pixel ("area"). Walking a row from the left and adding up the covers gives, at every
// pixel, the winding number weighted by how much of the pixel is inside: whole numbers inside and outside,
// fractions along the edges.
#include "CoverageStrip.h"

#include <array>
#include <limits>
#include <vector>

namespace pictavo {

namespace {

// The most cells a strip may use: 256 KiB, well inside the processor's second-level cache.
constexpr int CellsPerStrip = 32768;

struct Scratch
{
    std::vector<CoverageStrip::Cell> cells;
    std::vector<std::uint64_t> used;
};

Scratch &threadScratch()
{
    thread_local Scratch scratch;
    return scratch;
}

// Rounding down or up for numbers no lower than -2, as the edge positions inside the work area are; plain
// conversions are much cheaper than the library's general std::floor and std::ceil.
int floorOf(double x)
{
    Q_ASSERT(x >= -2);
    return static_cast<int>(x + 2) - 2;
}

int ceilOf(double x)
{
    const int below = floorOf(x);
    return below == x ? below : below + 1;
}

} // namespace

bool CoverageStrip::crossesRows(double y0, double y1) const
{
    return y0 != y1 && std::max(y0, y1) > m_top && std::min(y0, y1) < m_bottom;
}

CoverageStrip::CoverageStrip(int width, int height)
    : m_width(width), m_cellsPerRow(width + 1), m_wordsPerRow((m_cellsPerRow + 63) / 64),
      m_rowsPerStrip(std::clamp(CellsPerStrip / m_cellsPerRow, 1, height))
{
    Q_ASSERT(width > 0 && height > 0);
    Scratch &scratch = threadScratch();
    const std::size_t cells = std::size_t(m_rowsPerStrip) * m_cellsPerRow;
    const std::size_t words = std::size_t(m_rowsPerStrip) * m_wordsPerRow;
    scratch.cells.resize(std::max(scratch.cells.size(), cells), Cell{});
    scratch.used.resize(std::max(scratch.used.size(), words), 0);
    m_cells = scratch.cells.data();
    m_used = scratch.used.data();
}

void CoverageStrip::moveTo(int top, int bottom)
{
    Q_ASSERT(top >= 0 && top < bottom && bottom - top <= m_rowsPerStrip);
    Q_ASSERT(std::all_of(m_used, m_used + std::size_t(m_rowsPerStrip) * m_wordsPerRow,
                         [](std::uint64_t word) { return word == 0; }));
    m_top = top;
    m_bottom = bottom;
}

void CoverageStrip::addEdge(double x0, double y0, double x1, double y1)
{
    if (!crossesRows(y0, y1))
        return;
    // What lies left of the work area still adds its whole height to every pixel right of it, and what lies right
    // of it touches none: both parts count as vertical edges on the border, which keeps every column index small
    // however far away a point was put.
    const double leftBorder = -1;
    const double rightBorder = m_width + 1;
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
        // A part may lie wholly above or below the strip although the edge crosses it; it adds nothing there.
        if (crossesRows(fromY, toY))
            addEdgeInsideColumns(fromX, fromY, toX, toY);
    }
}

void CoverageStrip::addEdgeInsideColumns(double x0, double y0, double x1, double y1)
{
    Q_ASSERT(std::min(x0, x1) >= -1 && std::max(x0, x1) <= m_width + 1);
    Q_ASSERT(crossesRows(y0, y1));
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
    const int firstRow = y0 <= m_top ? m_top : floorOf(y0);
    const int endRow = y1 >= m_bottom ? m_bottom : ceilOf(y1);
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
            Cell *cells = cellsOf(row) + column;
            cells[0].area += firstHeight * (1 - firstMiddle);
            cells[0].cover += firstHeight;
            cells[1].area += secondHeight * (1 - secondMiddle);
            cells[1].cover += secondHeight;
            const auto index = static_cast<unsigned>(column);
            std::uint64_t *used = usedOf(row);
            used[index / 64] |= std::uint64_t{1} << (index % 64);
            used[(index + 1) / 64] |= std::uint64_t{secondHeight != 0} << ((index + 1) % 64);
        } else {
            addRowCrossing(row, x, nextX, height);
        }
        x = nextX;
        rowTop = rowBottom;
    }
}

void CoverageStrip::addRowCrossing(int row, double xFrom, double xTo, double height)
{
    Q_ASSERT(row >= m_top && row < m_bottom);
    Cell *cells = cellsOf(row);
    std::uint64_t *used = usedOf(row);
    const int lastCell = m_cellsPerRow - 1;
    const auto add = [cells, used, lastCell](int column, double area, double cover) {
        Q_ASSERT(column >= 0 && column <= lastCell);
        cells[column].area += static_cast<float>(area);
        cells[column].cover += static_cast<float>(cover);
        const auto index = static_cast<unsigned>(column);
        used[index / 64] |= std::uint64_t{1} << (index % 64);
    };
    // A cell left of the work area counts wholly at its first pixel; right of it, in the extra cell no pixel
    // reads. The edge never reaches further than one pixel beyond either side, so only its end cells can fall
    // outside.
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

} // namespace pictavo
