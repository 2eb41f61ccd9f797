// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, sizing, drawing and sharing of vector pictures.
#include "VectorPicture.h"

#include "DrawingPainter.h"
#include "LittleEndianReader.h"
#include "MetafileFormat.h"
#include "MetafileReader.h"
#include "PictureError.h"

namespace pictavo {

// Bad input throws before any picture is built, so a caller gets a finished picture or none.
std::unique_ptr<VectorPicture> VectorPicture::fromStoredBytes(QByteArrayView bytes, const ScreenMetrics &screen)
{
    LittleEndianReader reader(bytes);
    const auto length = reader.i32();
    if (!length)
        throwMetafileNotValid();
    // A stored length of 26 leaves 22 bytes, just the placeable header; 4 or less leaves nothing
    // and gives an empty picture. The 64-bit type keeps the subtraction from overflowing.
    const std::int64_t metafileSize = metafile::metafileSizeOfStoredLength(*length);
    if (metafileSize <= 0)
        return std::make_unique<VectorPicture>();
    // The upper bound guarantees that the read below succeeds; bytes beyond the metafile are
    // ignored.
    if (metafileSize < metafile::PlaceableHeaderSize || metafileSize > reader.remaining())
        throwMetafileNotValid();

    const auto metafileBytes = reader.bytes(metafileSize);
    Q_ASSERT(metafileBytes);
    PlaceableMetafile placeable = readPlaceableMetafile(*metafileBytes);
    auto data = std::make_shared<SharedData>();
    data->drawing = std::move(placeable.drawing);
    data->inch = placeable.inch;
    // The qualifier is needed because the member of the same name hides the free function. A box
    // 1440 wide at inch 1440 gives 2540, then 96 pixels at 96 per inch.
    data->hundredthsOfMillimetre = pictavo::sizeInHundredthsOfMillimetre(placeable.boxRight - placeable.boxLeft,
                                                                          placeable.boxBottom - placeable.boxTop,
                                                                          placeable.inch);
    data->naturalSize = naturalSizeInPixels(data->hundredthsOfMillimetre, placeable.inch, screen);
    return std::unique_ptr<VectorPicture>(new VectorPicture(std::move(data)));
}

QSize VectorPicture::naturalSize() const
{
    return m_data ? m_data->naturalSize : QSize(0, 0);
}

void VectorPicture::draw(QPainter &painter, const QRect &destination) const
{
    if (m_data)
        paintDrawing(m_data->drawing, painter, destination);
}

// Without data, the result is another empty picture.
std::unique_ptr<Picture> VectorPicture::share() const
{
    return std::unique_ptr<Picture>(new VectorPicture(m_data));
}

QSize VectorPicture::sizeInHundredthsOfMillimetre() const
{
    return m_data ? m_data->hundredthsOfMillimetre : QSize(0, 0);
}

// 0 can mean an empty picture or a stored 0.
std::uint16_t VectorPicture::inch() const
{
    return m_data ? m_data->inch : 0;
}

// The pointer lasts only while a picture sharing the data lives.
const Drawing *VectorPicture::drawing() const
{
    return m_data ? &m_data->drawing : nullptr;
}

} // namespace pictavo
