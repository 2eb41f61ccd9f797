// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Four one-pixel frames from the outside in: black, the colour band twice, black. The carried look cuts the band
// into dashes, so the two looks differ in pattern as well as colour.
#include "play/Ring.h"

#include <QPainter>

#include <algorithm>

namespace pictavo {

namespace {

const QColor Outline(0x1F, 0x1A, 0x17);
const QColor Yellow(0xFF, 0xD4, 0x00);
const QColor Magenta(0xE6, 0x00, 0x7E);
constexpr int DashLength = 6;

// A one-pixel frame just inside the rectangle, in dashes that alternate between the two colours.
void frame(QPainter &painter, const QRect &rect, const QColor &colour, const QColor &dashColour)
{
    const auto dashes = [&](int from, int to, const auto &segment) {
        for (int start = from; start <= to; start += DashLength) {
            const int length = std::min(DashLength, to - start + 1);
            segment(start, length, ((start - from) / DashLength) % 2 ? dashColour : colour);
        }
    };
    dashes(rect.left(), rect.right(), [&](int x, int length, const QColor &c) {
        painter.fillRect(QRect(x, rect.top(), length, 1), c);
        painter.fillRect(QRect(x, rect.bottom(), length, 1), c);
    });
    dashes(rect.top() + 1, rect.bottom() - 1, [&](int y, int length, const QColor &c) {
        painter.fillRect(QRect(rect.left(), y, 1, length), c);
        painter.fillRect(QRect(rect.right(), y, 1, length), c);
    });
}

} // namespace

void paintRing(QPainter &painter, const QRect &ring, RingLook look)
{
    const bool carried = look == RingLook::Carried;
    const QColor band = carried ? Magenta : Yellow;
    const QColor dash = carried ? QColor(Qt::white) : Yellow;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    frame(painter, ring, Outline, Outline);
    frame(painter, ring.adjusted(1, 1, -1, -1), band, dash);
    frame(painter, ring.adjusted(2, 2, -2, -2), band, dash);
    frame(painter, ring.adjusted(3, 3, -3, -3), Outline, Outline);
    painter.restore();
}

} // namespace pictavo
