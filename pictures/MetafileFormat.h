// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of the placeable metafile format and of its stored record, for everything that reads, writes or
// recognises them.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <cstdint>

namespace pictavo::metafile {

// The placeable header: key, handle, bounding box, units per inch, reserved, checksum.
inline constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
inline constexpr qsizetype PlaceableHeaderSize = 22;
// The checksum is the exclusive or of the ten 16-bit words before it.
inline constexpr int PlaceableChecksumWords = 10;

// The metafile header that follows it.
inline constexpr std::uint16_t MemoryMetafile = 1;
inline constexpr std::uint16_t DiskMetafile = 2;
inline constexpr std::uint16_t MetaHeaderWords = 9;
inline constexpr std::uint16_t Version100 = 0x0100;
inline constexpr std::uint16_t Version300 = 0x0300;

// Every record opens with its size in 16-bit words (a 32-bit field counting the whole record) and its function.
inline constexpr std::uint32_t RecordHeadWords = 3;

enum class RecordFunction : std::uint16_t {
    Eof = 0x0000,
    SetMapMode = 0x0103,
    SetPolyFillMode = 0x0106,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    CreatePenIndirect = 0x02FA,
    CreateBrushIndirect = 0x02FC,
    Polygon = 0x0324,
    PolyPolygon = 0x0538,
};

// Parameter values of the records above.
inline constexpr std::uint16_t MapModeAnisotropic = 8;
inline constexpr std::uint16_t PolyFillAlternate = 1;
inline constexpr std::uint16_t PolyFillWinding = 2;
inline constexpr std::uint16_t BrushStyleSolid = 0;
inline constexpr std::uint16_t PenStyleSolid = 0;
inline constexpr std::uint16_t PenStyleNull = 5;
inline constexpr std::uint16_t PenStyleMask = 0x000F;

// The length field in front of a stored metafile counts its own four bytes as well as the metafile's.
inline constexpr std::int64_t StoredLengthFieldSize = 4;

constexpr std::int64_t storedLength(std::int64_t metafileSize)
{
    return metafileSize + StoredLengthFieldSize;
}

constexpr std::int64_t metafileSizeOfStoredLength(std::int64_t storedLength)
{
    return storedLength - StoredLengthFieldSize;
}

// The checksum of a placeable header, from its first PlaceableChecksumWords words.
inline std::uint16_t placeableChecksum(QByteArrayView header)
{
    Q_ASSERT(header.size() >= 2 * PlaceableChecksumWords);
    std::uint16_t checksum = 0;
    for (qsizetype offset = 0; offset < 2 * PlaceableChecksumWords; offset += 2) {
        checksum ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(header[offset])
                                               | static_cast<std::uint8_t>(header[offset + 1]) << 8);
    }
    return checksum;
}

} // namespace pictavo::metafile
