// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Little-endian assembly of metafile records for the tests.
#include "MetafileBuilder.h"

#include <algorithm>

namespace testsupport {

// Builds a metafile in memory as little-endian 16-bit words. Each drawing call becomes one record
// appended to a shared buffer, and record() also tracks the longest record, which the header has
// to state. build() puts the two headers in front of that buffer without changing the builder, and
// buildRecord() wraps the result with a tag and a length. Calls land in the file in the order they
// are made, and the end record is written only when endOfFile() is called, so it belongs last
// before build().
void appendWord(QByteArray &out, std::uint16_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void appendDword(QByteArray &out, std::uint32_t value)
{
    appendWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
    appendWord(out, static_cast<std::uint16_t>(value >> 16));
}

MetafileBuilder &MetafileBuilder::record(std::uint16_t function, std::initializer_list<std::uint16_t> parameters)
{
    // The explicit QList picks the other overload; passing the initializer list on unchanged would
    // call this one again without end.
    return record(function, QList<std::uint16_t>(parameters));
}

MetafileBuilder &MetafileBuilder::record(std::uint16_t function, const QList<std::uint16_t> &parameters)
{
    // The size counts 16-bit words including itself: two for the size, one for the function, then
    // the parameters. A four-point polygon has 1 + 8 parameters, so 12 words.
    const auto words = static_cast<std::uint32_t>(3 + parameters.size());
    m_maxRecord = std::max(m_maxRecord, words);
    appendDword(m_records, words);
    appendWord(m_records, function);
    for (std::uint16_t parameter : parameters)
        appendWord(m_records, parameter);
    return *this;
}

MetafileBuilder &MetafileBuilder::standardOpening(std::int16_t windowWidth, std::int16_t windowHeight)
{
    for (int twice = 0; twice < 2; ++twice) {
        record(0x0103, {8});
        record(0x020B, {0, 0});
        record(0x020C, {1, 1});
    }
    // Height goes before width, because these records store their parameters in reverse order.
    record(0x020C, {static_cast<std::uint16_t>(windowHeight), static_cast<std::uint16_t>(windowWidth)});
    return record(0x020B, {0, 0});
}

MetafileBuilder &MetafileBuilder::pens()
{
    record(0x02FA, {5, 1, 0, 0, 0});
    record(0x02FA, {0, 0, 0, 0, 0});
    return select(0);
}

MetafileBuilder &MetafileBuilder::solidBrush(std::uint32_t colorRef)
{
    // A colour is 0x00BBGGRR, low word first: 0x00FF0000, blue, is stored as 0x0000, 0x00FF.
    return record(0x02FC, {0, static_cast<std::uint16_t>(colorRef & 0xFFFF), static_cast<std::uint16_t>(colorRef >> 16), 0});
}

MetafileBuilder &MetafileBuilder::select(std::uint16_t slot)
{
    return record(0x012D, {slot});
}

MetafileBuilder &MetafileBuilder::remove(std::uint16_t slot)
{
    return record(0x01F0, {slot});
}

MetafileBuilder &MetafileBuilder::polyFillMode(std::uint16_t mode)
{
    return record(0x0106, {mode, 0});
}

namespace {
void appendPoints(QList<std::uint16_t> &parameters, const QList<QPoint> &points)
{
    for (const QPoint &point : points) {
        // The cast keeps the low 16 bits, so -1 is stored as 0xFFFF and reads back as -1 when
        // taken as signed.
        parameters.append(static_cast<std::uint16_t>(point.x()));
        parameters.append(static_cast<std::uint16_t>(point.y()));
    }
}
} // namespace

MetafileBuilder &MetafileBuilder::polygon(const QList<QPoint> &points)
{
    QList<std::uint16_t> parameters{static_cast<std::uint16_t>(points.size())};
    appendPoints(parameters, points);
    return record(0x0324, parameters);
}

MetafileBuilder &MetafileBuilder::polyPolygon(const QList<QList<QPoint>> &polygons)
{
    QList<std::uint16_t> parameters{static_cast<std::uint16_t>(polygons.size())};
    // All the point counts come before the first point, hence two passes over the polygons.
    for (const auto &points : polygons)
        parameters.append(static_cast<std::uint16_t>(points.size()));
    for (const auto &points : polygons)
        appendPoints(parameters, points);
    return record(0x0538, parameters);
}

MetafileBuilder &MetafileBuilder::endOfFile()
{
    return record(0x0000, {});
}

QByteArray MetafileBuilder::build() const
{
    QByteArray header;
    appendDword(header, 0x9AC6CDD7);
    appendWord(header, 0);
    appendWord(header, 0);
    appendWord(header, 0);
    appendWord(header, static_cast<std::uint16_t>(m_boxRight));
    appendWord(header, static_cast<std::uint16_t>(m_boxBottom));
    appendWord(header, m_inch);
    appendDword(header, 0);
    std::uint16_t checksum = 0;
    // XOR of the ten words written so far, so every header field must be in place first. The casts
    // to unsigned bytes keep values from 0x80 up from sign-extending into the high byte.
    for (int i = 0; i < 20; i += 2)
        checksum ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(header[i]) | (static_cast<std::uint8_t>(header[i + 1]) << 8));
    appendWord(header, checksum);

    QByteArray metaHeader;
    appendWord(metaHeader, 1);
    appendWord(metaHeader, 9);
    appendWord(metaHeader, 0x0300);
    // The size is in words and covers this 18-byte header and the records, but not the 22-byte
    // placeable header before it.
    appendDword(metaHeader, static_cast<std::uint32_t>((18 + m_records.size()) / 2));
    appendWord(metaHeader, m_objects);
    appendDword(metaHeader, m_maxRecord);
    appendWord(metaHeader, 0);
    return header + metaHeader + m_records;
}

QByteArray MetafileBuilder::buildRecord() const
{
    const QByteArray metafile = build();
    return storedRecord("TMetafile", static_cast<std::int32_t>(metafile.size() + 4), metafile);
}

QByteArray storedRecord(const QByteArray &tag, std::int32_t length, const QByteArray &bytes)
{
    // The length is written as given and not compared with the bytes, so a test can store one that
    // disagrees. The tag's size takes a single byte, which limits it to 255 characters.
    QByteArray record;
    record.append(static_cast<char>(tag.size()));
    record.append(tag);
    appendDword(record, static_cast<std::uint32_t>(length));
    return record + bytes;
}

MetafileBuilder redAndBlueSquares()
{
    MetafileBuilder builder;
    builder.standardOpening(10, 10).pens().polyFillMode(1);
    builder.solidBrush(0x000000FF).select(2).polygon({{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    // The pens hold slots 0 and 1 and red still holds 2, so blue gets slot 3. Red is removed only
    // once blue is selected in its place.
    builder.solidBrush(0x00FF0000).select(3).remove(2).polygon({{5, 5}, {10, 5}, {10, 10}, {5, 10}});
    return builder.endOfFile();
}

} // namespace testsupport
