// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a vector picture's stored Box and Inch become a physical size and a size in screen pixels.
#pragma once

#include <QSize>

#include <cstdint>

namespace pictavo {

// The screen facts that size a vector picture.
struct ScreenMetrics
{
    int pixelsPerInch = 96;       // logical resolution along the vertical axis, used for both axes
    QSize sizeInPixels;           // consulted only for pictures stored with Inch 0
    QSize sizeInMillimetres;

    // The toy lays everything out in device-independent pixels at 96 per inch; the platform scales from there.
    static ScreenMetrics designScreen();
};

// a * b / c without overflow, rounded to nearest with halves away from zero; -1 when c is 0 or the result does
// not fit 32 bits, as the platform's MulDiv does.
std::int32_t mulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// Box extent in 1/inch inch -> hundredths of a millimetre; a stored Inch of 0 counts as 96.
QSize sizeInHundredthsOfMillimetre(int boxWidth, int boxHeight, std::uint16_t inch);

// Physical size -> pixels. A stored Inch of 0 converts with the screen's physical size instead of its resolution.
QSize naturalSizeInPixels(QSize hundredthsOfMillimetre, std::uint16_t inch, const ScreenMetrics &screen);

} // namespace pictavo
