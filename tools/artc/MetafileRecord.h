// The metafile records a stored picture may contain: a function number and its 16-bit parameter words.
#pragma once

#include <QList>
#include <QtGlobal>

namespace pictavo::artwork {

enum class MetafileFunction : quint16 {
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

struct MetafileRecord
{
    MetafileFunction function;
    QList<quint16> parameters;

    // The record's size as stored: its 6-byte head (size and function) and its parameters, in 16-bit words.
    quint32 sizeInWords() const { return quint32(3 + parameters.size()); }
};

} // namespace pictavo::artwork
