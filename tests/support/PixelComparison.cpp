// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Striped backgrounds and channel-by-channel comparison of images.
#include "PixelComparison.h"

#include <algorithm>
#include <cstdlib>

namespace testsupport {

// Gives tests a patterned canvas to draw on and measures how far two images lie apart by their
// worst single channel, so that a caller can allow a small tolerance.
QImage stripedCanvas(QSize size, QImage::Format format)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        // Integer division makes cells 3 pixels wide and 5 high: at y = 0, x = 2 gives 0 and blue,
        // x = 3 gives 1 and cream.
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, (x / 3 + y / 5) % 2 ? qRgb(250, 240, 200) : qRgb(30, 90, 160));
    }
    return image;
}

int largestChannelDifference(const QImage &first, const QImage &second)
{
    if (first.size() != second.size())
        return 255;
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // Keeps a maximum, not a sum: (10, 20, 30) against (12, 20, 25) at equal alpha gives
            // 5.
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace testsupport
