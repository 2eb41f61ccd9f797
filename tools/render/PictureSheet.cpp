// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Images are made at the scale as device pixel ratio, so every picture is replayed at the output's resolution.
#include "PictureSheet.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pictavo {

namespace {

// Paints pictures into new images, either alone, stacked over a base or in a grid. Each layout
// works out a size in logical pixels, gets a filled canvas from blankImage and paints in those
// same logical units. The canvas's device pixel ratio does the scaling, so no layout arithmetic
// multiplies by the scale.
constexpr int CellMargin = 8;
constexpr int LabelGap = 4;

// Rounds up so that a fractional last pixel is kept: 45 x 30 at scale 1.5 gives 68 x 45. The
// minimum of 1 keeps an empty size from making a null image.
QImage blankImage(QSize logicalSize, const SheetStyle &style)
{
    QImage image(QSize(std::max(1, static_cast<int>(std::ceil(logicalSize.width() * style.scale))),
                       std::max(1, static_cast<int>(std::ceil(logicalSize.height() * style.scale)))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(style.scale);
    // A new QImage holds uninitialised pixels, so the fill is needed even for a transparent
    // background.
    image.fill(style.background);
    return image;
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

} // namespace

QImage renderPicture(const Picture &picture, QSize size, const SheetStyle &style)
{
    if (size.isEmpty())
        size = picture.naturalSize();
    QImage image = blankImage(size, style);
    QPainter painter(&image);
    picture.draw(painter, QRect(QPoint(0, 0), size));
    return image;
}

// The canvas is as large as the base, so parts of a placed picture beyond its edges are cut off.
// Later placements cover earlier ones.
QImage renderComposition(const Picture &base, const std::vector<Placement> &placements, const SheetStyle &style)
{
    QImage image = blankImage(base.naturalSize(), style);
    QPainter painter(&image);
    base.draw(painter, QRect(QPoint(0, 0), base.naturalSize()));
    for (const Placement &placement : placements) {
        const Picture &picture = *placement.picture.picture;
        picture.draw(painter, QRect(placement.position, picture.naturalSize()));
    }
    return image;
}

// Works in two passes: the first finds the widest and tallest content, the second draws into equal
// cells of that size.
QImage renderContactSheet(const std::vector<LoadedPicture> &pictures, const SheetStyle &style)
{
    const QFont font;
    const QFontMetrics metrics(font);
    // Room for two lines of text, the label and the size, plus the gap above them.
    const int labelHeight = style.labels ? 2 * metrics.height() + LabelGap : 0;
    int cellWidth = 0;
    int pictureHeight = 0;
    for (const LoadedPicture &loaded : pictures) {
        const QSize natural = loaded.picture->naturalSize();
        cellWidth = std::max(cellWidth, natural.width());
        if (style.labels)
            cellWidth = std::max(cellWidth, metrics.horizontalAdvance(loaded.label));
        pictureHeight = std::max(pictureHeight, natural.height());
    }
    // Fewer pictures than columns narrow the sheet, and the minimum of 1 keeps the division below
    // valid for an empty list. The row count rounds up: 7 pictures in 6 columns take (7 + 5) / 6 =
    // 2 rows.
    const int columns = std::max(1, std::min(style.columns, static_cast<int>(pictures.size())));
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    const QSize cell(cellWidth + 2 * CellMargin, pictureHeight + labelHeight + 2 * CellMargin);

    QImage image = blankImage(QSize(cell.width() * columns, cell.height() * rows), style);
    QPainter painter(&image);
    painter.setFont(font);
    // A fully transparent background gets black text; its colour is black underneath, so lightness
    // alone would choose white.
    painter.setPen(style.background.alpha() > 0 && style.background.lightness() < 128 ? Qt::white : Qt::black);
    for (int index = 0; index < static_cast<int>(pictures.size()); ++index) {
        const LoadedPicture &loaded = pictures[static_cast<std::size_t>(index)];
        // Cells fill row by row: with 6 columns, index 7 lands in column 1 of row 1, both counted
        // from 0.
        const QPoint cellOrigin((index % columns) * cell.width(), (index / columns) * cell.height());
        const QSize natural = loaded.picture->naturalSize();
        // Pictures stand on a common baseline so a row compares well by eye.
        const QPoint pictureOrigin = cellOrigin
            + QPoint(CellMargin + (cellWidth - natural.width()) / 2, CellMargin + pictureHeight - natural.height());
        loaded.picture->draw(painter, QRect(pictureOrigin, natural));
        if (style.labels) {
            const QRect labelRect(cellOrigin.x(), cellOrigin.y() + CellMargin + pictureHeight + LabelGap,
                                  cell.width(), 2 * metrics.height());
            painter.drawText(labelRect, Qt::AlignHCenter | Qt::AlignTop,
                             loaded.label + QLatin1Char('\n') + sizeText(natural));
        }
    }
    return image;
}

} // namespace pictavo
