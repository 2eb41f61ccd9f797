// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a stored picture record, read and, when accepted, drawn in the way the input's
// last bytes choose (see DrawingOptions.h), so that every path of the readers, the filler and Qt's fallback is
// reachable.
#include "DrawingOptions.h"
#include "JpegPicture.h"
#include "PictureError.h"
#include "StoredPictureRecord.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

namespace {

// JPEG pictures are decoded when first drawn; larger ones are read but not drawn, so that no input spends long
// decoding. The decoder's own limit on what it accepts is left as the program has it.
constexpr qint64 MaxDecodedPixels =
    qint64{fuzzing::DrawingOptions::MaxCanvasSide} * fuzzing::DrawingOptions::MaxCanvasSide;

bool withinLimits(const pictavo::Picture &picture)
{
    const QSize size = picture.naturalSize();
    return !dynamic_cast<const pictavo::JpegPicture *>(&picture)
        || qint64{size.width()} * size.height() <= MaxDecodedPixels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // Everything the reading and the drawing depend on is settled before the record is read, as a decoder's
    // limits are set before it decodes.
    const auto options = fuzzing::drawingOptions(input);
    if (!options)
        return 0;
    pictavo::setDefaultJpegPixelFormat(options->jpegFormat);
    try {
        const QByteArrayView record = input.first(input.size() - fuzzing::DrawingOptions::TailSize);
        const auto picture = pictavo::readStoredPicture(record);
        if (!picture || !withinLimits(*picture))
            return 0;
        QImage canvas = options->canvas();
        QPainter painter(&canvas);
        options->prepare(painter);
        picture->draw(painter, options->destination());
    } catch (const pictavo::PictureError &) {
    }
    return 0;
}
