// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Letters are turned into outlines, so each can carry a thick cartoon rim and its own colour, and the layout
// works on the ink actually drawn rather than on font metrics.
#include "BannerPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <vector>

namespace pictavo {

namespace {

constexpr qreal SideMargin = 4;
constexpr qreal TopMargin = 1;
constexpr qreal BottomMargin = 2;
constexpr qreal LineGap = 1;
constexpr qreal TitlePixelSize = 25;
constexpr qreal HostPixelSize = 46;
constexpr qreal TitleRim = 2.5;
constexpr qreal HostRim = 5;
constexpr qreal Chunkiness = 1.2;
constexpr qreal MostSqueezed = 0.7;
// The title's letters hop up and down and lean a little, like a child's hand-cut letters.
constexpr qreal TitleHop = 1.5;
constexpr qreal TitleLean = 6;
constexpr qreal TitleSpacing = 2;

const QColor TitleFill(0xE8, 0x2E, 0x22);
const QColor TitleRimColour(0x7A, 0x14, 0x0E);
const QColor HostFills[] = {QColor(0x2B, 0x7C, 0xF0), QColor(0x8A, 0xD8, 0xFF)};
const QColor HostRimColour(0x0E, 0x2A, 0x6E);

struct Letter
{
    QPainterPath outline;
    QColor fill;
};

struct LineStyle
{
    qreal pixelSize;
    const QColor *fills;   // taken in turn, letter by letter
    int fillCount;
    qreal hop = 0;         // every other letter is raised by this much, the rest lowered
    qreal lean = 0;        // degrees, alternating in the same way
    qreal spacing = 0;     // extra room between letters, so leaning letters do not touch
};

// One outline per letter, laid out with the font's own advances.
std::vector<Letter> letters(const QString &text, const QFont &font, const LineStyle &style)
{
    QFont sized(font);
    sized.setPixelSize(static_cast<int>(style.pixelSize));
    const QFontMetricsF metrics(sized);
    std::vector<Letter> result;
    qreal x = 0;
    int index = 0;
    for (const QChar character : text) {
        QPainterPath path;
        path.addText(x, 0, sized, QString(character));
        x += metrics.horizontalAdvance(character) + style.spacing;
        if (path.isEmpty())
            continue;
        const qreal side = index % 2 == 0 ? -1 : 1;
        const QPointF centre = path.boundingRect().center();
        QTransform wobble;
        wobble.translate(centre.x(), centre.y() + side * style.hop);
        wobble.rotate(side * style.lean);
        wobble.translate(-centre.x(), -centre.y());
        result.push_back({wobble.map(path), style.fills[index % style.fillCount]});
        ++index;
    }
    return result;
}

QRectF inkBounds(const std::vector<Letter> &line, qreal rim)
{
    QRectF bounds;
    for (const Letter &letter : line)
        bounds = bounds.united(letter.outline.boundingRect());
    const qreal outside = (rim + Chunkiness) / 2;
    return bounds.adjusted(-outside, -outside, outside, outside);
}

// Rims first for the whole line, then the fills, so a rim never cuts into the neighbouring letter. The fill is
// drawn with a pen of its own colour as well, which makes the font's strokes chunkier.
void drawLine(QPainter &painter, const std::vector<Letter> &line, qreal rim, const QColor &rimColour)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(rimColour, rim + Chunkiness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Letter &letter : line)
        painter.drawPath(letter.outline);
    for (const Letter &letter : line) {
        painter.setBrush(letter.fill);
        painter.setPen(QPen(letter.fill, Chunkiness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(letter.outline);
    }
}

// Moves and scales a line so its ink fits the box and sits centred on it. A line too long for the box is first
// squeezed, its letters up to MostSqueezed of their width, and only then made smaller.
void placeLine(QPainter &painter, const QRectF &ink, const QRectF &box)
{
    const qreal fitsHeight = std::min(1.0, box.height() / ink.height());
    const qreal across = std::min(fitsHeight, box.width() / ink.width());
    const qreal down = std::min(fitsHeight, across / MostSqueezed);
    painter.translate(box.center());
    painter.scale(across, down);
    painter.translate(-ink.center());
}

} // namespace

QImage paintBanner(const QString &host, const QFont &font)
{
    QImage image(BannerWidth, BannerHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const auto title =
        letters(QStringLiteral("Mimbaloo"), font, {TitlePixelSize, &TitleFill, 1, TitleHop, TitleLean, TitleSpacing});
    const auto hostLine = letters(host, font, {HostPixelSize, HostFills, 2});
    const QRectF titleInk = inkBounds(title, TitleRim);
    const QRectF hostInk = inkBounds(hostLine, HostRim);

    const qreal width = BannerWidth - 2 * SideMargin;
    const QRectF titleBox(SideMargin, TopMargin, width, titleInk.height());
    const qreal hostTop = titleBox.bottom() + LineGap;
    const QRectF hostBox(SideMargin, hostTop, width, BannerHeight - BottomMargin - hostTop);

    painter.save();
    placeLine(painter, titleInk, titleBox);
    drawLine(painter, title, TitleRim, TitleRimColour);
    painter.restore();
    if (!hostLine.empty()) {
        painter.save();
        placeLine(painter, hostInk, hostBox);
        drawLine(painter, hostLine, HostRim, HostRimColour);
        painter.restore();
    }
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace pictavo
