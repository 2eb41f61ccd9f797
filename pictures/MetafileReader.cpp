// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Validation of the placeable header and the metafile header, and the walk over the records.
#include "MetafileReader.h"

#include "DisplayListBuilder.h"
#include "LittleEndianReader.h"
#include "MetafileFormat.h"
#include "PictureError.h"

namespace pictavo {

namespace {

// The fields are read through a view of exactly the header's size, so none of those reads can fail.
bool readPlaceableHeader(LittleEndianReader &reader, PlaceableMetafile &placeable)
{
    const auto header = reader.bytes(metafile::PlaceableHeaderSize);
    if (!header)
        return false;
    LittleEndianReader fields(*header);
    const auto key = fields.u32();
    const bool handle = fields.skip(2);   // meaningless on disk
    const auto left = fields.i16();
    const auto top = fields.i16();
    const auto right = fields.i16();
    const auto bottom = fields.i16();
    const auto inch = fields.u16();
    const bool reserved = fields.skip(4);
    const auto checksum = fields.u16();
    Q_ASSERT(key && handle && left && top && right && bottom && inch && reserved && checksum);
    Q_ASSERT(fields.remaining() == 0);
    placeable.boxLeft = *left;
    placeable.boxTop = *top;
    placeable.boxRight = *right;
    placeable.boxBottom = *bottom;
    placeable.inch = *inch;
    return *key == metafile::PlaceableKey && *checksum == metafile::placeableChecksum(*header);
}

// Returns the size of the object table the records may use. The file's size and its largest record are not
// needed: every record's own size is checked as it is read.
std::optional<std::uint16_t> readMetaHeader(LittleEndianReader &reader)
{
    const auto type = reader.u16();
    const auto headerWords = reader.u16();
    const auto version = reader.u16();
    const bool sizeInWords = reader.skip(4);
    const auto numberOfObjects = reader.u16();
    const bool maxRecordAndMembers = reader.skip(6);
    if (!type || !headerWords || !version || !sizeInWords || !numberOfObjects || !maxRecordAndMembers)
        return std::nullopt;
    if ((*type != metafile::MemoryMetafile && *type != metafile::DiskMetafile)
        || *headerWords != metafile::MetaHeaderWords
        || (*version != metafile::Version100 && *version != metafile::Version300)) {
        return std::nullopt;
    }
    return numberOfObjects;
}

bool readRecords(LittleEndianReader &reader, DisplayListBuilder &builder)
{
    for (;;) {
        const auto sizeInWords = reader.u32();
        const auto function = reader.u16();
        if (!sizeInWords || !function || *sizeInWords < metafile::RecordHeadWords
            || (*sizeInWords - metafile::RecordHeadWords) > static_cast<std::uint64_t>(reader.remaining()) / 2) {
            return false;
        }
        if (*function == static_cast<std::uint16_t>(metafile::RecordFunction::Eof))
            return true;
        const auto parameterBytes = reader.bytes((*sizeInWords - metafile::RecordHeadWords) * 2);
        Q_ASSERT(parameterBytes);
        LittleEndianReader parameters(*parameterBytes);
        if (!builder.addRecord(*function, parameters))
            return false;
    }
}

} // namespace

PlaceableMetafile readPlaceableMetafile(QByteArrayView bytes)
{
    LittleEndianReader reader(bytes);
    PlaceableMetafile placeable;
    if (!readPlaceableHeader(reader, placeable))
        throwMetafileNotValid();
    const auto objectTableSize = readMetaHeader(reader);
    if (!objectTableSize)
        throwMetafileNotValid();
    DisplayListBuilder builder(*objectTableSize);
    if (!readRecords(reader, builder))
        throwMetafileNotValid();
    placeable.drawing = builder.takeDrawing();
    return placeable;
}

} // namespace pictavo
