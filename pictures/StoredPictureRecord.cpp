// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Picture kinds are looked up by their exact, case-sensitive tag in one table.
#include "StoredPictureRecord.h"

#include "JpegPicture.h"
#include "LittleEndianReader.h"
#include "LittleEndianWriter.h"
#include "MetafileFormat.h"
#include "PictureError.h"
#include "VectorPicture.h"

#include <array>
#include <limits>

namespace pictavo {

namespace {

constexpr std::uint8_t LongestTag = 63;

struct PictureKind
{
    std::string_view tag;
    std::unique_ptr<Picture> (*read)(QByteArrayView bytesAfterTag);
};

std::unique_ptr<Picture> readVectorPicture(QByteArrayView bytes)
{
    return VectorPicture::fromStoredBytes(bytes);
}

std::unique_ptr<Picture> readJpegPicture(QByteArrayView bytes)
{
    return JpegPicture::fromStoredBytes(bytes);
}

constexpr std::array<PictureKind, 2> PictureKinds{{
    {VectorPictureTag, &readVectorPicture},
    {JpegPictureTag, &readJpegPicture},
}};

} // namespace

std::unique_ptr<Picture> readStoredPicture(QByteArrayView record)
{
    LittleEndianReader reader(record);
    const auto tagLength = reader.u8();
    // No stored record has a longer tag; a longer one means the bytes are not a picture record at all.
    if (!tagLength || *tagLength > LongestTag)
        throwMetafileNotValid();
    const auto tag = reader.bytes(*tagLength);
    if (!tag)
        throwMetafileNotValid();
    const std::string_view tagText(tag->data(), static_cast<std::size_t>(tag->size()));
    for (const PictureKind &kind : PictureKinds) {
        if (kind.tag == tagText)
            return kind.read(reader.rest());
    }
    return nullptr;
}

QByteArray storedPictureRecord(std::string_view tag, QByteArrayView pictureBytes)
{
    Q_ASSERT(tag.size() <= LongestTag);
    const std::int64_t length =
        tag == VectorPictureTag ? metafile::storedLength(pictureBytes.size()) : pictureBytes.size();
    Q_ASSERT(length <= std::numeric_limits<std::int32_t>::max());
    QByteArray record;
    record.append(static_cast<char>(tag.size()));
    record.append(tag.data(), static_cast<qsizetype>(tag.size()));
    appendUInt32(record, static_cast<std::uint32_t>(length));
    record.append(pictureBytes);
    return record;
}

} // namespace pictavo
