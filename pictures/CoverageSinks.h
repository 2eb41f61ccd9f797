// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel half of the filler: small sinks that take a row's coverage from the sweep and write it, stacked as
// template parameters so that nothing per pixel goes through a virtual call. They are passed by value, so that
// the compiler may keep them in registers, and hold nothing that outlives a row.
#pragma once

#include <QRgb>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

namespace pictavo {

// Sets count pixels to the colour; where the processor has 256-bit stores, they are used.
void fillPixels(std::uint32_t *pixels, int count, std::uint32_t colour);

// Sums of byte products held two channels at a time (red and blue, alpha and green, each in 16 bits), divided by
// 255 with rounding and packed back into one pixel.
inline std::uint32_t dividedBy255(std::uint32_t redBlue, std::uint32_t alphaGreen)
{
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

// The pixel moved towards an opaque colour by coverage / 255: the colour laid over it at that coverage. Level 0
// leaves the pixel as it was and 255 gives the colour, so callers need not test for either.
inline std::uint32_t mixedPixel(std::uint32_t pixel, int coverage, QRgb colour)
{
    const auto towards = std::uint32_t(coverage);
    const std::uint32_t away = 255 - towards;
    return dividedBy255((colour & 0xff00ff) * towards + (pixel & 0xff00ff) * away,
                        ((colour >> 8) & 0xff00ff) * towards + ((pixel >> 8) & 0xff00ff) * away);
}

// The pixels left..right - 1 of a row.
struct PixelInterval
{
    int left;
    int right;
};

// Lays an opaque colour over one row of 32-bit pixels; columns count from the pixel it is given.
class OpaqueWriter
{
public:
    OpaqueWriter(std::uint32_t *pixels, QRgb colour) : m_pixels(pixels), m_colour(colour)
    {
        Q_ASSERT(qAlpha(colour) == 255);
    }

    void run(int from, int to, int level)
    {
        Q_ASSERT(from < to && level > 0 && level <= 255);
        if (level == 255) {
            fillPixels(m_pixels + from, to - from, m_colour);
            return;
        }
        for (int x = from; x < to; ++x)
            m_pixels[x] = mixedPixel(m_pixels[x], level, m_colour);
    }

    void cell(int x, int level)
    {
        Q_ASSERT(level >= 0 && level <= 255);
        m_pixels[x] = mixedPixel(m_pixels[x], level, m_colour);
    }

private:
    std::uint32_t *m_pixels;
    QRgb m_colour;
};

// Writes nothing: for the rows between the clip's rectangles, whose cells are swept all the same to clear them.
struct NoPixels
{
    void run(int, int, int) {}
    void cell(int, int) {}
};

// Passes on to another sink only what lies within one interval of the sink's columns: the clip of a row that
// has a single rectangle, as most have, kept apart from the general case for speed.
template<class Sink>
class ClippedToInterval
{
public:
    ClippedToInterval(Sink inner, PixelInterval interval)
        : m_inner(inner), m_left(interval.left), m_right(interval.right)
    {
    }

    void run(int from, int to, int level)
    {
        from = std::max(from, m_left);
        to = std::min(to, m_right);
        if (from < to)
            m_inner.run(from, to, level);
    }

    void cell(int x, int level)
    {
        if (x >= m_left && x < m_right)
            m_inner.cell(x, level);
    }

private:
    Sink m_inner;
    int m_left;
    int m_right;
};

// Passes on to another sink only what lies within a clip row's intervals. The intervals are in image columns,
// sorted and apart, and the sink's columns start at image column origin; runs and cells must come left to right,
// as the sweep gives them, so that the intervals are walked once, one at a time.
template<class Sink>
class ClippedSink
{
public:
    ClippedSink(Sink inner, std::span<const PixelInterval> intervals, int origin)
        : m_inner(inner), m_next(intervals.data()), m_end(intervals.data() + intervals.size()), m_origin(origin)
    {
        takeNextInterval();
    }

    void run(int from, int to, int level)
    {
        skipIntervalsBefore(from);
        while (m_left < to) {
            m_inner.run(std::max(from, m_left), std::min(to, m_right), level);
            if (m_right > to)
                return;
            takeNextInterval();
        }
    }

    void cell(int x, int level)
    {
        skipIntervalsBefore(x);
        if (x >= m_left)
            m_inner.cell(x, level);
    }

private:
    // The current interval in the sink's columns; past the last one, an empty interval right of every column.
    void takeNextInterval()
    {
        if (m_next == m_end) {
            m_left = m_right = std::numeric_limits<int>::max();
            return;
        }
        m_left = m_next->left - m_origin;
        m_right = m_next->right - m_origin;
        ++m_next;
    }

    void skipIntervalsBefore(int x)
    {
        Q_ASSERT(x >= m_lastColumn);
        m_lastColumn = x;
        while (m_right <= x)
            takeNextInterval();
    }

    Sink m_inner;
    const PixelInterval *m_next;
    const PixelInterval *m_end;
    int m_origin;
    int m_left = 0;
    int m_right = 0;
    int m_lastColumn = 0;   // only for checking the order
};

} // namespace pictavo
