// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The portrait repeats what the scene's painting does inside the frame, from the state alone: the background,
// then each sticker in stacking order, each clipped to its own rectangle.
#include "state/Portrait.h"

#include "catalogue/StickerLayout.h"

#include <QPainter>

namespace pictavo {

namespace {

void drawClipped(QPainter &painter, const PictureHolder &holder, QPoint topLeft)
{
    const Picture *picture = holder.graphic();
    if (!picture)
        return;
    const QRect bounds(topLeft, picture->naturalSize());
    painter.save();
    // Intersecting keeps the frame's clip set by draw() in force; replacing it would let a sticker
    // across the edge spill outside the target.
    painter.setClipRect(bounds, Qt::IntersectClip);
    picture->draw(painter, bounds);
    painter.restore();
}

} // namespace

Portrait::Portrait()
{
    for (int background = 1; background <= BackgroundCount; ++background)
        m_backgrounds[static_cast<std::size_t>(background - 1)].readFromStore(backgroundKey(background));
    // The slots follow stickerPlaces(), because draw() pairs each with the same index in
    // state.stickers.
    for (std::size_t index = 0; index < m_stickers.size(); ++index)
        m_stickers[index].readFromStore(stickerKey(stickerPlaces()[index].number));
}

void Portrait::draw(QPainter &painter, const QRectF &target, const SceneState &state) const
{
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.fillRect(target, Qt::white);
    // Points pass through these three steps in reverse: with a 902 x 816 target at (10, 20), scene
    // point (289, 135) becomes (100, 50), then (200, 100), then (210, 120).
    painter.translate(target.topLeft());
    painter.scale(target.width() / Frame.width(), target.height() / Frame.height());
    painter.translate(-Frame.topLeft());
    // Background numbers start at 1; a 0 wraps to a huge index, and at() throws.
    drawClipped(painter, m_backgrounds.at(static_cast<std::size_t>(state.background - 1)), Frame.topLeft());
    for (std::size_t index = 0; index < m_stickers.size(); ++index)
        drawClipped(painter, m_stickers[index], state.stickers[index]);
    painter.restore();
}

QImage Portrait::image(const SceneState &state, int scale) const
{
    // A new QImage's pixels are uninitialised; the white fill in draw() covers them all.
    QImage image(Frame.size() * scale, QImage::Format_RGB32);
    QPainter painter(&image);
    draw(painter, image.rect(), state);
    return image;
}

QRectF Portrait::fittedInto(const QRectF &area)
{
    // An area of 902 x 1000 at the origin gives 902 x 816, its top at 92.
    const QSizeF size = QSizeF(Frame.size()).scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

} // namespace pictavo
