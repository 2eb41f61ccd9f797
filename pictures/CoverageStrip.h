// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The coverage half of the filler: a strip of rows of cells that a shape's edges are added into, swept row by row
// into runs and single pixels of coverage for a sink that writes them.
#pragma once

#include <Qt>
#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace pictavo {

// A shape's work area is worked through a strip of rows at a time, so the cells in use stay in the processor's
// cache and the working memory stays small however large the picture is drawn. The cells and their in-use bits
// are shared by all strips on a thread and left all zero after each sweep, so painting allocates nothing once
// they have grown.
class CoverageStrip
{
public:
    // What the edges crossing one pixel leave there: see the source for how the pixels are worked out.
    struct Cell
    {
        float area = 0;
        float cover = 0;
    };

    // For a work area of width x height pixels, neither of them zero.
    CoverageStrip(int width, int height);
    CoverageStrip(const CoverageStrip &) = delete;
    CoverageStrip &operator=(const CoverageStrip &) = delete;

    // How many rows of the work area one strip holds.
    int rowsPerStrip() const { return m_rowsPerStrip; }
    // Moves the strip to the work area's rows top..bottom - 1; every cell must have been swept since.
    void moveTo(int top, int bottom);
    int top() const { return m_top; }
    int bottom() const { return m_bottom; }

    // Adds the signed area a straight edge leaves to its right, in the rows of the strip. Coordinates are in
    // pixels from the work area's top left corner and may lie anywhere outside it.
    void addEdge(double x0, double y0, double x1, double y1);

    // Hands the coverage of the strip's rows first..last - 1 to the sink sinkForRow(row) makes for each, left to
    // right, as levels 0..255 for the fill rule, and leaves their cells zero: sink.run(from, to, level) for the
    // pixels from..to - 1 at one level of 1..255 between edges, sink.cell(x, level) for a pixel an edge crosses,
    // at any level. Pixels left out of both are not covered.
    template<Qt::FillRule fillRule, class SinkForRow>
    void sweep(int first, int last, SinkForRow &&sinkForRow);

private:
    // Whether an edge from height y0 to y1 crosses any of the strip's rows.
    bool crossesRows(double y0, double y1) const;
    void addEdgeInsideColumns(double x0, double y0, double x1, double y1);
    void addRowCrossing(int row, double xFrom, double xTo, double height);
    Cell *cellsOf(int row) const { return m_cells + static_cast<std::size_t>(row - m_top) * m_cellsPerRow; }
    std::uint64_t *usedOf(int row) const { return m_used + static_cast<std::size_t>(row - m_top) * m_wordsPerRow; }

    template<Qt::FillRule fillRule>
    static int coverageLevel(float winding);

    // Each row has one cell more than the work area is wide; the last collects what lies right of it.
    int m_width;
    int m_cellsPerRow;
    int m_wordsPerRow;
    int m_rowsPerStrip;
    int m_top = 0;
    int m_bottom = 0;
    Cell *m_cells;
    std::uint64_t *m_used;
};

// 0..255 from the weighted winding number: any winding inside for the winding rule, odd windings for even-odd.
template<Qt::FillRule fillRule>
int CoverageStrip::coverageLevel(float winding)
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

// Only cells an edge touched are visited; between them the winding stays the same, so the pixels there are one run.
// The sink is made here, row by row, so that the compiler may keep it in registers.
template<Qt::FillRule fillRule, class SinkForRow>
void CoverageStrip::sweep(int first, int last, SinkForRow &&sinkForRow)
{
    Q_ASSERT(first >= m_top && last <= m_bottom);
    const int width = m_width;
    const int words = m_wordsPerRow;
    for (int row = first; row < last; ++row) {
        auto sink = sinkForRow(row);
        Cell *const cells = cellsOf(row);
        std::uint64_t *const used = usedOf(row);
        float winding = 0;
        int nextPixel = 0;
        for (int word = 0; word < words; ++word) {
            std::uint64_t bits = used[word];
            used[word] = 0;
            while (bits) {
                const int column = word * 64 + std::countr_zero(bits);
                bits &= bits - 1;
                if (column > nextPixel) {
                    if (const int level = coverageLevel<fillRule>(winding))
                        sink.run(nextPixel, column, level);
                }
                const Cell cell = cells[column];
                cells[column] = Cell{};
                // The extra cell right of the work area is no pixel.
                if (column < width)
                    sink.cell(column, coverageLevel<fillRule>(winding + cell.area));
                winding += cell.cover;
                nextPixel = column + 1;
            }
        }
    }
}

} // namespace pictavo
