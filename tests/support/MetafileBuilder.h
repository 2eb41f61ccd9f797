// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Assembles placeable metafiles and stored records byte by byte, straight from the file format, so the reader is
// tested against the format itself rather than against any writer of ours. Its numbers (key, header sizes, record
// functions, the length rule) are written out here on purpose instead of taken from MetafileFormat.h: a wrong
// number there would otherwise be shared by the reader and its tests, and pass both.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>

#include <cstdint>
#include <initializer_list>

namespace testsupport {

void appendWord(QByteArray &out, std::uint16_t value);
void appendDword(QByteArray &out, std::uint32_t value);

class MetafileBuilder
{
public:
    MetafileBuilder &record(std::uint16_t function, std::initializer_list<std::uint16_t> parameters);
    MetafileBuilder &record(std::uint16_t function, const QList<std::uint16_t> &parameters);

    // The opening every picture of the toy has: anisotropic mapping, window origin 0,0 and the given extent.
    MetafileBuilder &standardOpening(std::int16_t windowWidth, std::int16_t windowHeight);
    // Null pen in slot 0 (selected) and solid pen in slot 1, as the toy's pictures create them.
    MetafileBuilder &pens();
    MetafileBuilder &solidBrush(std::uint32_t colorRef);   // lowest free slot; does not select it
    MetafileBuilder &select(std::uint16_t slot);
    MetafileBuilder &remove(std::uint16_t slot);
    MetafileBuilder &polyFillMode(std::uint16_t mode);
    MetafileBuilder &polygon(const QList<QPoint> &points);
    MetafileBuilder &polyPolygon(const QList<QList<QPoint>> &polygons);
    MetafileBuilder &endOfFile();

    MetafileBuilder &box(std::int16_t right, std::int16_t bottom) { m_boxRight = right; m_boxBottom = bottom; return *this; }
    MetafileBuilder &inch(std::uint16_t inch) { m_inch = inch; return *this; }
    MetafileBuilder &objects(std::uint16_t count) { m_objects = count; return *this; }

    // The placeable metafile: header with a correct checksum, metafile header, records.
    QByteArray build() const;
    // The whole stored record: tag "TMetafile", length counting itself, the metafile.
    QByteArray buildRecord() const;

private:
    QByteArray m_records;
    std::int16_t m_boxRight = 1000;
    std::int16_t m_boxBottom = 1000;
    std::uint16_t m_inch = 1000;
    std::uint16_t m_objects = 4;
    std::uint32_t m_maxRecord = 3;
};

QByteArray storedRecord(const QByteArray &tag, std::int32_t length, const QByteArray &bytes);

// A 10 x 10 unit picture with one red square in its top-left quarter and one blue in its bottom-right.
MetafileBuilder redAndBlueSquares();

} // namespace testsupport
