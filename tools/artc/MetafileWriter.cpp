// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the object table and the fill mode as a reader will see them, and lays out the bytes little-endian.
#include "MetafileWriter.h"

#include "LittleEndianWriter.h"

#include <algorithm>

namespace pictavo::artwork {

namespace {

// Builds a metafile in memory as a list of records and turns it into bytes on request. The
// constructor adds the opening records, each fill adds a shape with any brush or fill mode change
// it needs, and bytes puts the headers in front and the end record behind. Records refer to pens
// and brushes by slot number, so m_slotInUse must change in step with every create and delete
// record. The order of fill calls is the painting order.
constexpr quint16 UnitsPerInch = 1000;

// Points are stored as signed 16-bit words.
quint16 word(int coordinate)
{
    return quint16(qint16(coordinate));
}

void appendPoints(QList<quint16> &parameters, const QPolygon &contour)
{
    for (const QPoint &point : contour) {
        parameters.append(word(point.x()));
        parameters.append(word(point.y()));
    }
}

} // namespace

MetafileWriter::MetafileWriter(QSize box, QSize windowExtent) : m_box(box)
{
    // A unit window first, then the real one, as every stored picture of the toy does.
    for (int i = 0; i < 2; ++i) {
        add(MetafileFunction::SetMapMode, {metafile::MapModeAnisotropic});
        add(MetafileFunction::SetWindowOrg, {0, 0});
        add(MetafileFunction::SetWindowExt, {1, 1});
    }
    // The format stores the vertical value before the horizontal one here, unlike the polygon
    // points, which are x then y.
    add(MetafileFunction::SetWindowExt, {word(windowExtent.height()), word(windowExtent.width())});
    add(MetafileFunction::SetWindowOrg, {0, 0});

    // The table is still empty, so this pen gets slot 0 and the solid one slot 1. Neither is
    // deleted, which leaves slots from 2 up for brushes.
    const quint16 nullPen =
        createObject(MetafileFunction::CreatePenIndirect, {metafile::PenStyleNull, 1, 0, 0, 0});
    createObject(MetafileFunction::CreatePenIndirect, {metafile::PenStyleSolid, 0, 0, 0, 0});
    add(MetafileFunction::SelectObject, {nullPen});
}

void MetafileWriter::fill(QRgb colour, Qt::FillRule fillRule, const QList<QPolygon> &contours)
{
    Q_ASSERT(!contours.isEmpty());
    // Brush and fill mode are current state for a reader, so their records must precede the
    // polygon that uses them.
    useBrush(colour);
    useFillRule(fillRule);
    QList<quint16> parameters;
    if (contours.size() == 1) {
        parameters.append(quint16(contours.first().size()));
        appendPoints(parameters, contours.first());
        add(MetafileFunction::Polygon, std::move(parameters));
        return;
    }
    // A poly-polygon lists the contour count, then all the sizes, then all the points. Contours of
    // 4 and 3 points take 1 + 2 + 14 = 17 parameter words. Keeping them in one record lets the
    // fill rule work across contours, so an inner one can be a hole.
    parameters.append(quint16(contours.size()));
    for (const QPolygon &contour : contours)
        parameters.append(quint16(contour.size()));
    for (const QPolygon &contour : contours)
        appendPoints(parameters, contour);
    add(MetafileFunction::PolyPolygon, std::move(parameters));
}

QByteArray MetafileWriter::bytes() const
{
    // The end record goes on a copy, so bytes leaves the writer unchanged and more shapes can be
    // added afterwards.
    QList<MetafileRecord> records = m_records;
    records.append({MetafileFunction::Eof, {}});
    // Counts 16-bit words from the metafile header on; the placeable header is not part of this
    // total.
    quint32 totalWords = metafile::MetaHeaderWords;
    quint32 largestRecord = 0;
    for (const MetafileRecord &record : records) {
        totalWords += record.sizeInWords();
        largestRecord = std::max(largestRecord, record.sizeInWords());
    }

    QByteArray bytes;
    bytes.reserve(metafile::PlaceableHeaderSize + 2 * qsizetype(totalWords));
    appendUInt32(bytes, metafile::PlaceableKey);
    appendUInt16(bytes, 0);  // HWmf
    appendUInt16(bytes, 0);  // Box.Left
    appendUInt16(bytes, 0);  // Box.Top
    appendUInt16(bytes, word(m_box.width()));
    appendUInt16(bytes, word(m_box.height()));
    appendUInt16(bytes, UnitsPerInch);
    appendUInt32(bytes, 0);  // Reserved
    // The checksum is computed from the bytes appended so far, so it must stay the last field of
    // this header.
    appendUInt16(bytes, metafile::placeableChecksum(bytes));
    Q_ASSERT(bytes.size() == metafile::PlaceableHeaderSize);

    appendUInt16(bytes, metafile::MemoryMetafile);
    appendUInt16(bytes, metafile::MetaHeaderWords);
    appendUInt16(bytes, metafile::Version300);
    appendUInt32(bytes, totalWords);
    appendUInt16(bytes, quint16(m_mostObjectsAlive));
    appendUInt32(bytes, largestRecord);
    appendUInt16(bytes, 0);  // NumberOfMembers

    for (const MetafileRecord &record : records) {
        appendUInt32(bytes, record.sizeInWords());
        appendUInt16(bytes, quint16(record.function));
        for (const quint16 parameter : record.parameters)
            appendUInt16(bytes, parameter);
    }
    return bytes;
}

void MetafileWriter::add(MetafileFunction function, QList<quint16> parameters)
{
    m_records.append({function, std::move(parameters)});
}

// A new object takes the lowest free slot, as a reader's object table assigns them.
quint16 MetafileWriter::createObject(MetafileFunction function, QList<quint16> parameters)
{
    const qsizetype free = m_slotInUse.indexOf(false);
    const qsizetype slot = free >= 0 ? free : m_slotInUse.size();
    if (free >= 0)
        m_slotInUse[slot] = true;
    else
        m_slotInUse.append(true);
    // Counted while a replaced brush is still alive: one colour gives a peak of 3 objects, two or
    // more give 4. A reader sizes its object table from this number.
    m_mostObjectsAlive = std::max(m_mostObjectsAlive, int(m_slotInUse.count(true)));
    add(function, std::move(parameters));
    return quint16(slot);
}

void MetafileWriter::deleteObject(quint16 slot)
{
    m_slotInUse[slot] = false;
    add(MetafileFunction::DeleteObject, {slot});
}

// The new brush is selected before the old one is deleted, so the current brush is never a deleted object.
void MetafileWriter::useBrush(QRgb colour)
{
    // Consecutive shapes of one colour share a brush. The slot is tested first because
    // m_brushColour means nothing until a brush exists.
    if (m_brushSlot && m_brushColour == colour)
        return;
    // COLORREF 0x00BBGGRR, low word first.
    const quint16 greenRed = quint16(qGreen(colour) << 8 | qRed(colour));
    // For #112233 the two words are 0x2211 and 0x0033.
    const quint16 blue = quint16(qBlue(colour));
    // The old brush still holds its slot here, so brushes alternate: the first gets slot 2, the
    // second 3, the third 2 again.
    const quint16 slot =
        createObject(MetafileFunction::CreateBrushIndirect, {metafile::BrushStyleSolid, greenRed, blue, 0});
    add(MetafileFunction::SelectObject, {slot});
    if (m_brushSlot)
        deleteObject(*m_brushSlot);
    m_brushSlot = slot;
    m_brushColour = colour;
}

void MetafileWriter::useFillRule(Qt::FillRule fillRule)
{
    // An unset optional equals no rule, so the first shape always writes its mode and does not
    // depend on a reader's default.
    if (m_fillRule == fillRule)
        return;
    const quint16 mode = fillRule == Qt::OddEvenFill ? metafile::PolyFillAlternate : metafile::PolyFillWinding;
    add(MetafileFunction::SetPolyFillMode, {mode, 0});
    m_fillRule = fillRule;
}

} // namespace pictavo::artwork
