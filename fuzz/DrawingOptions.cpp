// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The tail's bytes turned into a canvas and a painter's state.
#include "DrawingOptions.h"

#include <QPaintEngine>
#include <QPainter>

#include <cstdint>

namespace fuzzing {

namespace {

// The added 1 keeps a side from being zero: bytes 0xFF 0x03 are 1023 and give 1024, while 0x00
// 0x04 are 1024, wrap to 0 and give 1.
int canvasSide(std::uint8_t low, std::uint8_t high)
{
    return 1 + (low | high << 8) % DrawingOptions::MaxCanvasSide;
}

QImage::Format pixelFormat(std::uint8_t bits)
{
    switch (bits & 3) {
    case 0:
        return QImage::Format_ARGB32_Premultiplied;
    case 1:
        return QImage::Format_RGB32;
    case 2:
        return QImage::Format_ARGB32;
    default:
        return QImage::Format_RGB16;
    }
}

// A rectangle of the canvas from four bytes, each a fraction of the canvas in 256ths; never empty.
QRect clipRectangle(const std::uint8_t *bytes, QSize canvas)
{
    // A rectangle may reach past the canvas: on a width of 200, bytes of 255 give left 199 and
    // width 200.
    return QRect(bytes[0] * canvas.width() / 256, bytes[1] * canvas.height() / 256,
                 1 + bytes[2] * canvas.width() / 256, 1 + bytes[3] * canvas.height() / 256);
}

} // namespace

std::optional<DrawingOptions> drawingOptions(QByteArrayView input)
{
    // An input of exactly TailSize bytes is accepted and leaves an empty record.
    if (input.size() < DrawingOptions::TailSize)
        return std::nullopt;
    const auto *tail = reinterpret_cast<const std::uint8_t *>(input.last(DrawingOptions::TailSize).data());
    DrawingOptions options;
    options.devicePixels = QSize(canvasSide(tail[0], tail[1]), canvasSide(tail[2], tail[3]));
    const std::uint8_t flags = tail[4];
    options.format = pixelFormat(flags);
    options.ratio = flags & 0x04 ? 2 : 1;
    options.mirroredLeftRight = flags & 0x08;
    options.mirroredTopBottom = flags & 0x10;
    options.halfOpacity = flags & 0x20;
    options.jpegFormat = flags & 0x40 ? pictavo::JpegPixelFormat::Palette236 : pictavo::JpegPixelFormat::TrueColour;
    options.clipIsSystemClip = flags & 0x80;
    const int clipRectangles = tail[5] % 4;
    // Size and ratio must be set by now, because destination() uses both. With at most three
    // rectangles the last byte read is tail[17], the end of the tail.
    for (int i = 0; i < clipRectangles; ++i)
        options.clip |= clipRectangle(tail + 6 + 4 * i, options.destination().size());
    return options;
}

QRect DrawingOptions::destination() const
{
    // QSize division rounds, so one device pixel at ratio 2 still gives one logical pixel, and 5
    // give 3.
    return QRect(QPoint(0, 0), devicePixels / ratio);
}

QImage DrawingOptions::canvas() const
{
    QImage image(devicePixels, format);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels, which would make the drawing differ between runs of
    // the same input.
    image.fill(Qt::transparent);
    // The system clip is in device pixels.
    if (clipIsSystemClip && !clip.isEmpty())
        image.paintEngine()->setSystemClip(QTransform::fromScale(ratio, ratio).map(clip));
    return image;
}

void DrawingOptions::prepare(QPainter &painter) const
{
    // Set before the transform, because a painter reads a clip in its current coordinates;
    // afterwards the clip would be mirrored too.
    if (!clipIsSystemClip && !clip.isEmpty())
        painter.setClipRegion(clip);
    const QRect logical = destination();
    // Mirroring alone would move the picture off the canvas, so it is shifted back by the full
    // side: at width 100, x becomes 100 - x.
    painter.setTransform(QTransform(mirroredLeftRight ? -1 : 1, 0, 0, mirroredTopBottom ? -1 : 1,
                                    mirroredLeftRight ? logical.width() : 0,
                                    mirroredTopBottom ? logical.height() : 0));
    if (halfOpacity)
        painter.setOpacity(0.5);
}

} // namespace fuzzing
