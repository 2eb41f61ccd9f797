// Validation of the placeable header and the metafile header, and the walk over the records.
#include "MetafileReader.h"

#include "LittleEndianReader.h"
#include "MetafileRecordPlayer.h"
#include "PictureError.h"

namespace pictavo {

namespace {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr qsizetype PlaceableHeaderSize = 22;
constexpr std::uint16_t MemoryMetafile = 1;
constexpr std::uint16_t DiskMetafile = 2;
constexpr std::uint16_t MetaHeaderWords = 9;
constexpr std::uint16_t Version100 = 0x0100;
constexpr std::uint16_t Version300 = 0x0300;
constexpr std::uint16_t MetaEof = 0x0000;
constexpr std::uint32_t RecordHeadWords = 3;

std::uint16_t placeableChecksum(QByteArrayView header)
{
    LittleEndianReader reader(header);
    std::uint16_t checksum = 0;
    for (int word = 0; word < 10; ++word)
        checksum ^= *reader.u16();
    return checksum;
}

bool readPlaceableHeader(LittleEndianReader &reader, PlaceableMetafile &metafile)
{
    const auto header = reader.bytes(PlaceableHeaderSize);
    if (!header)
        return false;
    LittleEndianReader fields(*header);
    const auto key = fields.u32();
    fields.u16(); // handle, meaningless on disk
    metafile.boxLeft = *fields.i16();
    metafile.boxTop = *fields.i16();
    metafile.boxRight = *fields.i16();
    metafile.boxBottom = *fields.i16();
    metafile.inch = *fields.u16();
    fields.u32(); // reserved
    const auto checksum = fields.u16();
    return key == PlaceableKey && checksum == placeableChecksum(*header);
}

// Returns the size of the object table the records may use.
std::optional<std::uint16_t> readMetaHeader(LittleEndianReader &reader)
{
    const auto type = reader.u16();
    const auto headerWords = reader.u16();
    const auto version = reader.u16();
    const auto sizeInWords = reader.u32();
    const auto numberOfObjects = reader.u16();
    const auto maxRecord = reader.u32();
    const auto numberOfMembers = reader.u16();
    if (!type || !headerWords || !version || !sizeInWords || !numberOfObjects || !maxRecord || !numberOfMembers)
        return std::nullopt;
    if ((*type != MemoryMetafile && *type != DiskMetafile) || *headerWords != MetaHeaderWords
        || (*version != Version100 && *version != Version300)) {
        return std::nullopt;
    }
    return numberOfObjects;
}

bool playRecords(LittleEndianReader &reader, MetafileRecordPlayer &player)
{
    for (;;) {
        const auto sizeInWords = reader.u32();
        const auto function = reader.u16();
        if (!sizeInWords || !function || *sizeInWords < RecordHeadWords
            || (*sizeInWords - RecordHeadWords) > static_cast<std::uint64_t>(reader.remaining()) / 2) {
            return false;
        }
        if (*function == MetaEof)
            return true;
        LittleEndianReader parameters(*reader.bytes((*sizeInWords - RecordHeadWords) * 2));
        if (!player.play(*function, parameters))
            return false;
    }
}

} // namespace

PlaceableMetafile readPlaceableMetafile(QByteArrayView bytes)
{
    LittleEndianReader reader(bytes);
    PlaceableMetafile metafile;
    if (!readPlaceableHeader(reader, metafile))
        throwMetafileNotValid();
    const auto objectTableSize = readMetaHeader(reader);
    if (!objectTableSize)
        throwMetafileNotValid();
    MetafileRecordPlayer player(*objectTableSize);
    if (!playRecords(reader, player))
        throwMetafileNotValid();
    metafile.drawing = player.takeDrawing();
    return metafile;
}

} // namespace pictavo
