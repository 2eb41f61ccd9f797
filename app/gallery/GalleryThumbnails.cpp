// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Thumbnails are drawn at the screen's pixel ratio, so that they stay sharp when the desktop scales the toy up.
#include "gallery/GalleryThumbnails.h"

#include "gallery/GalleryModel.h"
#include "look/ToyLook.h"
#include "state/Portrait.h"

#include <QPainter>
#include <QPainterPath>

namespace pictavo {

namespace {

// Paints one gallery cell at a time: paint places the picture, its frame or ring and the date, and
// gets the image from thumbnail, which draws it on first use and then serves it from a small
// cache. The cache is mutable because painting is const.
constexpr int KeptThumbnails = 24;
constexpr int RingWidth = 6;
constexpr int DateTextSize = 15;
const QColor FrameGrey(200, 200, 200);

} // namespace

GalleryThumbnails::GalleryThumbnails(const Portrait &portrait, QObject *parent)
    : QStyledItemDelegate(parent), m_portrait(portrait), m_drawn(KeptThumbnails)
{
}

QSize GalleryThumbnails::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return Cell;
}

// The reference points into the cache, so use it before the next call, which may evict that image.
// The index must come straight from a GalleryModel, not from a proxy.
const QImage &GalleryThumbnails::thumbnail(const QModelIndex &index, qreal pixelRatio) const
{
    const auto *model = static_cast<const GalleryModel *>(index.model());
    const SavedPicture &picture = model->picture(index.row());
    // The ratio is part of the key, so a window moved to a screen of another scale gets a fresh
    // drawing.
    const QString key = picture.path + QLatin1Char('@') + QString::number(pixelRatio);
    if (const QImage *drawn = m_drawn.object(key))
        return *drawn;
    auto *image = new QImage(Thumbnail * pixelRatio, QImage::Format_RGB32);
    // With the ratio set, the painter works in logical units: at ratio 2 the image has 432 by 390
    // pixels but is still drawn as 216 by 195.
    image->setDevicePixelRatio(pixelRatio);
    QPainter painter(image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_portrait.draw(painter, QRectF(QPointF(), QSizeF(Thumbnail)), picture.state);
    painter.end();
    // The cache takes ownership. Each image costs 1, so the 25th pushes out the least recently
    // used.
    m_drawn.insert(key, image);
    return *image;
}

void GalleryThumbnails::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect cell = option.rect;
    const QRect picture(QPoint(cell.center().x() - Thumbnail.width() / 2, cell.top() + RingWidth + 4), Thumbnail);
    painter->drawImage(picture, thumbnail(index, painter->device()->devicePixelRatioF()));
    const bool chosen = option.state & QStyle::State_Selected;
    painter->setBrush(Qt::NoBrush);
    if (chosen) {
        painter->setPen(QPen(CaptionBlue, RingWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The pen is centred on a rectangle 4 pixels outside the picture, so a ring 6 wide covers
        // 1 to 7 pixels out and never touches the picture.
        painter->drawRoundedRect(QRectF(picture).adjusted(-RingWidth / 2.0 - 1, -RingWidth / 2.0 - 1,
                                                          RingWidth / 2.0 + 1, RingWidth / 2.0 + 1),
                                 8, 8);
    } else {
        painter->setPen(QPen(FrameGrey, 2));
        painter->drawRect(QRectF(picture).adjusted(-1, -1, 1, 1));
    }
    painter->setFont(tahoma(DateTextSize, true));
    painter->setPen(chosen ? CaptionBlue : NoteGrey);
    const QRect date(cell.left(), picture.bottom() + RingWidth + 4, cell.width(), cell.bottom() - picture.bottom());
    painter->drawText(date, Qt::AlignHCenter | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

} // namespace pictavo
