// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawn like the stickers: flat blue with a shadow tone below and a highlight above, inside one warm near-black
// outline, designed on a 48 x 40 grid and scaled to the bounds.
#include "scanning/BackArrow.h"

#include <QPainter>
#include <QPainterPath>

namespace pictavo {

namespace {

const QColor Outline(0x1F, 0x1A, 0x17);
const QColor Blue(0x3A, 0x8E, 0xE6);
const QColor Shadow(0x2D, 0x6F, 0xB3);     // the blue x 0.78
const QColor Highlight(0x75, 0xB0, 0xEE);  // the blue mixed 30 % with white
constexpr qreal OutlineWidth = 2.5;

QPainterPath arrowShape()
{
    QPainterPath arrow;
    arrow.moveTo(3, 20);
    arrow.lineTo(22, 3);
    arrow.lineTo(22, 12);
    arrow.lineTo(45, 12);
    arrow.lineTo(45, 28);
    arrow.lineTo(22, 28);
    arrow.lineTo(22, 37);
    arrow.closeSubpath();
    return arrow;
}

} // namespace

void paintBackArrow(QPainter &painter, const QRect &bounds)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(bounds.topLeft());
    painter.scale(bounds.width() / 48.0, bounds.height() / 40.0);
    const QPainterPath arrow = arrowShape();
    painter.fillPath(arrow, Blue);
    painter.save();
    painter.setClipPath(arrow);
    painter.fillRect(QRectF(0, 23, 48, 17), Shadow);
    painter.restore();
    QPainterPath shine;
    shine.addRoundedRect(QRectF(25, 14.5, 17, 3), 1.5, 1.5);
    painter.fillPath(shine, Highlight);
    painter.setPen(QPen(Outline, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    painter.restore();
}

} // namespace pictavo
