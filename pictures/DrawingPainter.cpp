// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a display list with antialiased edges at the painter's own resolution.
#include "DrawingPainter.h"

#include "ScanlineFiller.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

namespace pictavo {

namespace {

// The image our own filler may write into for this painter: a raster engine on a 32-bit premultiplied or opaque
// image, laying opaque colours over what is there, with no rotation or shear. Anything else (a printer, a
// recording, an unusual pixel format or composition, a translucent painter) is left to the painter.
QImage *directTarget(QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.opacity() < 1
        || painter.deviceTransform().type() > QTransform::TxScale)
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32 ? image : nullptr;
}

// Where the painter may change pixels, in the image's pixels: the clip the paint system set (a widget's dirty
// area) and the painter's own.
QRegion pixelClip(const QPainter &painter, const QImage &image)
{
    QRegion clip(image.rect());
    const QRegion systemClip = painter.paintEngine()->systemClip();
    if (!systemClip.isEmpty())
        clip &= systemClip;
    if (painter.hasClipping())
        clip &= painter.deviceTransform().map(painter.clipRegion());
    return clip;
}

void paintWithPainter(const Drawing &drawing, QPainter &painter, const QTransform &unitToLogical)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setTransform(unitToLogical, true);
    for (const FilledShape &shape : drawing.shapes)
        painter.fillPath(shape.path(), QColor::fromRgb(shape.colour));
    painter.restore();
}

} // namespace

void paintDrawing(const Drawing &drawing, QPainter &painter, const QRectF &destination)
{
    if (destination.isEmpty())
        return;
    const QTransform unitToLogical(destination.width(), 0, 0, destination.height(), destination.x(), destination.y());
    QImage *image = directTarget(painter);
    if (!image) {
        paintWithPainter(drawing, painter, unitToLogical);
        return;
    }
    ScanlineFiller filler(*image, pixelClip(painter, *image));
    const QTransform unitToPixels = unitToLogical * painter.deviceTransform();
    for (const FilledShape &shape : drawing.shapes)
        filler.fill(shape, unitToPixels, shape.colour | 0xff000000u);   // as QColor::fromRgb takes it
}

} // namespace pictavo
