// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the little-endian layout field by field and keeps the object table the way a reader of the format keeps it.
#include "MetafileWalker.h"

#include <QRect>

#include <algorithm>
#include <optional>

namespace artworktest {

namespace {

using namespace function;

// The casts to quint8 keep a byte of 0x80 or more from being sign-extended over the other byte
// where char is signed. The caller must make sure that offset + 1 lies inside the array.
quint16 u16(const QByteArray &bytes, qsizetype offset)
{
    return quint16(quint8(bytes[offset]) | quint8(bytes[offset + 1]) << 8);
}

// The low word comes first: bytes 01 02 03 04 give 0x04030201. The high word is widened before the
// shift, which would otherwise happen in a signed int.
quint32 u32(const QByteArray &bytes, qsizetype offset)
{
    return quint32(u16(bytes, offset)) | quint32(u16(bytes, offset + 2)) << 16;
}

struct PlayedObject
{
    bool isPen = false;
    quint16 style = 0;
    quint32 colour = 0;
};

// Polygon holds one count and then its points; PolyPolygon holds the number of polygons, their
// counts and then all points. Two triangles thus take 1 + 2 + 2 * 6 = 15 words.
QList<QPolygon> polygonsOf(const WalkedRecord &record, QStringList &faults)
{
    const QList<quint16> &p = record.parameters;
    QList<qsizetype> counts;
    qsizetype next = 0;
    if (record.function == Polygon) {
        counts.append(p.value(0));
        next = 1;
    } else {
        // value() yields 0 past the end, so an overlong k does no harm here: with k = 5 and a
        // single parameter, next becomes 6 and the size check below rejects the record.
        const qsizetype k = p.value(0);
        for (qsizetype i = 0; i < k; ++i)
            counts.append(p.value(1 + i));
        next = 1 + k;
    }
    qsizetype total = 0;
    for (const qsizetype count : counts)
        total += count;
    // This check must come before the points are read, since the loops below index p without
    // looking at its size.
    if (next + 2 * total != p.size()) {
        faults.append(QStringLiteral("record at %1: point counts do not match its size").arg(record.offset));
        return {};
    }
    QList<QPolygon> polygons;
    for (const qsizetype count : counts) {
        QPolygon polygon;
        // next runs on from one polygon to the following one. Coordinates are signed, so 0xFFFF is
        // -1.
        for (qsizetype i = 0; i < count; ++i, next += 2)
            polygon.append(QPoint(qint16(p[next]), qint16(p[next + 1])));
        polygons.append(polygon);
    }
    return polygons;
}

} // namespace

const QList<quint16> &allowedFunctions()
{
    static const QList<quint16> functions = {Eof,          SetMapMode,        SetPolyFillMode,     SelectObject,
                                             DeleteObject, SetWindowOrg,      SetWindowExt,        CreatePenIndirect,
                                             CreateBrushIndirect, Polygon,    PolyPolygon};
    return functions;
}

// Header fields are stored without being judged, so a test can compare them itself. A fault ends
// the walk but leaves the records read so far in the result.
WalkedMetafile walkMetafile(const QByteArray &bytes)
{
    WalkedMetafile file;
    if (bytes.size() < 40) {
        file.fault = QStringLiteral("shorter than the two headers");
        return file;
    }
    file.key = u32(bytes, 0);
    file.handle = u16(bytes, 4);
    file.left = qint16(u16(bytes, 6));
    file.top = qint16(u16(bytes, 8));
    file.right = qint16(u16(bytes, 10));
    file.bottom = qint16(u16(bytes, 12));
    file.inch = u16(bytes, 14);
    file.reserved = u32(bytes, 16);
    file.checksum = u16(bytes, 20);
    // Ten words are bytes 0 to 19, which stops just before the stored checksum at 20.
    for (qsizetype offset = 0; offset < 20; offset += 2)
        file.xorOfFirstTenWords ^= u16(bytes, offset);
    file.type = u16(bytes, 22);
    file.headerSize = u16(bytes, 24);
    file.version = u16(bytes, 26);
    file.sizeInWords = u32(bytes, 28);
    file.numberOfObjects = u16(bytes, 32);
    file.maxRecord = u32(bytes, 34);
    file.numberOfMembers = u16(bytes, 38);

    qsizetype offset = 40;
    while (offset < bytes.size()) {
        if (bytes.size() - offset < 6) {
            file.fault = QStringLiteral("a record head is cut off at %1").arg(offset);
            return file;
        }
        WalkedRecord record;
        record.offset = offset;
        record.sizeInWords = u32(bytes, offset);
        record.function = u16(bytes, offset + 4);
        // A record counts its own three-word head, and a size of 0 would keep the loop on the same
        // offset for ever. The size is widened before doubling, as 0x80000000 * 2 would wrap to 0
        // in 32 bits.
        if (record.sizeInWords < 3 || offset + 2 * qsizetype(record.sizeInWords) > bytes.size()) {
            file.fault = QStringLiteral("the record at %1 has size %2 words").arg(offset).arg(record.sizeInWords);
            return file;
        }
        for (qsizetype at = offset + 6; at < offset + 2 * qsizetype(record.sizeInWords); at += 2)
            record.parameters.append(u16(bytes, at));
        offset += 2 * qsizetype(record.sizeInWords);
        file.records.append(record);
        if (record.function == Eof)
            break;
    }
    // The emptiness test has to come first, because last() needs a record. After the end record,
    // offset points just behind it, so a difference from the size means trailing bytes.
    if (file.records.isEmpty() || file.records.last().function != Eof)
        file.fault = QStringLiteral("no end record");
    else if (offset != bytes.size())
        file.fault = QStringLiteral("%1 bytes after the end record").arg(bytes.size() - offset);
    return file;
}

// A fault is noted and playing goes on, so one run can collect several.
Playback playMetafile(const WalkedMetafile &metafile)
{
    Playback playback;
    QList<std::optional<PlayedObject>> table;
    // These are slot numbers in the table, empty until a first selection of that kind.
    std::optional<qsizetype> currentPen, currentBrush;
    int fillMode = 0;
    for (const WalkedRecord &record : metafile.records) {
        const QList<quint16> &p = record.parameters;
        const QString at = QStringLiteral("record at %1: ").arg(record.offset);
        if (!allowedFunctions().contains(record.function)) {
            playback.faults.append(at + QStringLiteral("function 0x%1 is outside the subset")
                                            .arg(record.function, 4, 16, QLatin1Char('0')));
            continue;
        }
        switch (record.function) {
        case CreatePenIndirect:
        case CreateBrushIndirect: {
            const bool isPen = record.function == CreatePenIndirect;
            // A pen has style, two width words and two colour words; a brush has style, two colour
            // words and one more. A malformed record takes no slot, which shifts the numbers of
            // objects created after it.
            if (p.size() != (isPen ? 5 : 4)) {
                playback.faults.append(at + QStringLiteral("wrong parameter count"));
                break;
            }
            PlayedObject object{isPen, p[0], isPen ? (p[3] | quint32(p[4]) << 16) : (p[1] | quint32(p[2]) << 16)};
            if (isPen)
                playback.pens.append({p[0], qint16(p[1]), qint16(p[2]), object.colour});
            else
                ++playback.brushesCreated;
            // A new object takes the lowest free slot, and later records name it by that number
            // alone. With slots 0, 1 and 2 filled and 1 deleted, the next object becomes 1, not 3.
            qsizetype slot = 0;
            while (slot < table.size() && table[slot])
                ++slot;
            if (slot == table.size())
                table.append(object);
            else
                table[slot] = object;
            const auto alive = std::count_if(table.cbegin(), table.cend(), [](const auto &o) { return o.has_value(); });
            playback.mostObjectsAlive = std::max(playback.mostObjectsAlive, int(alive));
            break;
        }
        case SelectObject:
            if (p.size() != 1 || p[0] >= table.size() || !table[p[0]]) {
                playback.faults.append(at + QStringLiteral("selects an empty slot"));
                break;
            }
            (table[p[0]]->isPen ? currentPen : currentBrush) = p[0];
            break;
        case DeleteObject:
            // The range test stands before the table lookup, so a bad number is reported instead
            // of being used as an index.
            if (p.size() != 1 || p[0] >= table.size() || !table[p[0]]) {
                playback.faults.append(at + QStringLiteral("deletes an empty slot"));
                break;
            }
            // An empty optional equals no number, so this needs no check for a missing selection.
            // The slot is emptied even after the fault, while the current number stays set.
            if (currentPen == p[0] || currentBrush == p[0])
                playback.faults.append(at + QStringLiteral("deletes the current object"));
            table[p[0]].reset();
            break;
        case SetPolyFillMode:
            if (p.size() != 2 || (p[0] != 1 && p[0] != 2))
                playback.faults.append(at + QStringLiteral("unknown fill mode"));
            else
                fillMode = p[0];
            break;
        case Polygon:
        case PolyPolygon: {
            // The slot is checked as well as the number, because the selected object may have been
            // deleted since.
            const bool nullPen = currentPen && table[*currentPen] && table[*currentPen]->style == 5;
            const bool solidBrush = currentBrush && table[*currentBrush] && table[*currentBrush]->style == 0;
            if (!nullPen)
                playback.faults.append(at + QStringLiteral("a shape drawn without the null pen current"));
            if (!solidBrush)
                playback.faults.append(at + QStringLiteral("a shape drawn without a solid brush current"));
            if (fillMode == 0)
                playback.faults.append(at + QStringLiteral("a shape drawn before any fill mode"));
            // The shape is kept despite faults, with colour 0 if no solid brush is current and no
            // polygons if the counts do not match.
            FilledShape shape;
            shape.function = record.function;
            shape.colourRef = solidBrush ? table[*currentBrush]->colour : 0;
            shape.fillMode = fillMode;
            shape.polygons = polygonsOf(record, playback.faults);
            playback.shapes.append(shape);
            break;
        }
        default:
            break;
        }
    }
    return playback;
}

Compiled walkAndPlay(const QByteArray &bytes)
{
    const WalkedMetafile file = walkMetafile(bytes);
    return {file, playMetafile(file)};
}

// The walk's fault goes before those of playing; an empty text means neither step found one.
QString Compiled::faults() const
{
    QStringList all = playback.faults;
    if (!file.fault.isEmpty())
        all.prepend(file.fault);
    return all.join(QLatin1Char('\n'));
}

// Follows a ray from the point to the right and counts the edges it meets. For a square from 0, 0
// to 10, 10 and the point 5, 5, only the right edge counts, giving one crossing and a winding of
// 1. The same square listed twice gives 2 and 2: outside in mode 1, inside in mode 2.
bool FilledShape::covers(QPointF point) const
{
    int winding = 0;
    int crossings = 0;
    for (const QPolygon &polygon : polygons) {
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            const QPointF a = polygon[i];
            // The remainder joins the last point back to the first.
            const QPointF b = polygon[(i + 1) % polygon.size()];
            // Treating a point level with the ray as above it counts a corner once when the
            // outline passes through. It also skips horizontal edges, which would divide by zero
            // below.
            if ((a.y() <= point.y()) == (b.y() <= point.y()))
                continue;
            const qreal x = a.x() + (point.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y());
            if (x > point.x()) {
                ++crossings;
                winding += b.y() > a.y() ? 1 : -1;
            }
        }
    }
    return fillMode == 1 ? crossings % 2 == 1 : winding != 0;
}

QRect FilledShape::bounds() const
{
    // A null rectangle adds nothing to a union, so it can start the loop, and it is the result
    // when there are no polygons. QRect includes its last pixel: points from 0 to 10 give a width
    // of 11.
    QRect box;
    for (const QPolygon &polygon : polygons)
        box = box.united(polygon.boundingRect());
    return box;
}

} // namespace artworktest
