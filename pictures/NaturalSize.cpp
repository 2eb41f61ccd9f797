// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Size rules of vector pictures, in the integer arithmetic the stored sizes were made with.
#include "NaturalSize.h"

#include <cstdlib>
#include <limits>

namespace pictavo {

namespace {
constexpr int HundredthsOfMillimetrePerInch = 2540;
constexpr std::uint16_t InchWhenStoredAsZero = 96;
} // namespace

ScreenMetrics ScreenMetrics::designScreen()
{
    // A 96-per-inch screen whose reported physical size agrees with its resolution, so a picture stored with
    // Inch 0 measures the same as on the resolution path.
    const QSize pixels(1920, 1440); // multiples of 480 keep the millimetres whole
    return {96, pixels, QSize(mulDiv(pixels.width(), 254, 960), mulDiv(pixels.height(), 254, 960))};
}

std::int32_t mulDiv(std::int32_t a, std::int32_t b, std::int32_t c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::uint64_t magnitude = static_cast<std::uint64_t>(product < 0 ? -product : product);
    const std::uint64_t divisor = static_cast<std::uint64_t>(std::llabs(static_cast<std::int64_t>(c)));
    std::uint64_t quotient = magnitude / divisor;
    if ((magnitude % divisor) * 2 >= divisor)
        ++quotient;
    const bool negative = (product < 0) != (c < 0);
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : std::numeric_limits<std::int32_t>::max();
    if (quotient > limit)
        return -1;
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(quotient))
                    : static_cast<std::int32_t>(quotient);
}

QSize sizeInHundredthsOfMillimetre(int boxWidth, int boxHeight, std::uint16_t inch)
{
    const int unitsPerInch = inch == 0 ? InchWhenStoredAsZero : inch;
    return {mulDiv(boxWidth, HundredthsOfMillimetrePerInch, unitsPerInch),
            mulDiv(boxHeight, HundredthsOfMillimetrePerInch, unitsPerInch)};
}

QSize naturalSizeInPixels(QSize hundredthsOfMillimetre, std::uint16_t inch, const ScreenMetrics &screen)
{
    if (inch != 0) {
        return {mulDiv(hundredthsOfMillimetre.width(), screen.pixelsPerInch, HundredthsOfMillimetrePerInch),
                mulDiv(hundredthsOfMillimetre.height(), screen.pixelsPerInch, HundredthsOfMillimetrePerInch)};
    }
    return {mulDiv(hundredthsOfMillimetre.width(), screen.sizeInPixels.width(),
                   screen.sizeInMillimetres.width() * 100),
            mulDiv(hundredthsOfMillimetre.height(), screen.sizeInPixels.height(),
                   screen.sizeInMillimetres.height() * 100)};
}

} // namespace pictavo
