// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The portrait: the picture a child made as it is saved, copied and printed. It is the background's frame with
// every sticker over it, drawn afresh from the vector pictures, so it is sharp at any size.
#pragma once

#include "PictureHolder.h"
#include "catalogue/Backgrounds.h"
#include "state/SceneState.h"

#include <QImage>
#include <QRect>
#include <QRectF>

#include <array>

class QPainter;

namespace pictavo {

class Portrait
{
public:
    // Where the scene shows the background, in scene coordinates: all four are 451 x 408, centred in the
    // 829 x 578 scene. Stickers outside it, in the trays, are not in the portrait.
    static constexpr QRect Frame{189, 85, 451, 408};

    // Reads the backgrounds and the stickers from the picture store, as a new scene does; a picture that cannot
    // be read throws PictureError.
    Portrait();
    Portrait(const Portrait &) = delete;
    Portrait &operator=(const Portrait &) = delete;

    // Draws the state's frame, white where no picture draws, into the target, which it fills exactly.
    void draw(QPainter &painter, const QRectF &target, const SceneState &state) const;
    // The portrait at `scale` times its size on the screen, opaque.
    QImage image(const SceneState &state, int scale) const;

    // The largest rectangle of the frame's proportions that fits the area, centred in it.
    static QRectF fittedInto(const QRectF &area);

private:
    std::array<PictureHolder, BackgroundCount> m_backgrounds;
    std::array<PictureHolder, StickerCount> m_stickers;
};

} // namespace pictavo
