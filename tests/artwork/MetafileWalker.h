// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small reader of placeable metafiles for the tests, written from the file format alone, so that
// it checks the compiler's output instead of repeating the compiler's own idea of it. For the same reason it keeps
// its own numbers from the published format and does not include MetafileFormat.h, which the compiler uses: a
// wrong number there would otherwise pass both sides.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QPolygon>
#include <QRgb>
#include <QString>
#include <QStringList>

namespace artworktest {

// Function numbers of the records the stored pictures may use.
namespace function {
constexpr quint16 Eof = 0x0000, SetMapMode = 0x0103, SetPolyFillMode = 0x0106, SelectObject = 0x012D,
                  DeleteObject = 0x01F0, SetWindowOrg = 0x020B, SetWindowExt = 0x020C, CreatePenIndirect = 0x02FA,
                  CreateBrushIndirect = 0x02FC, Polygon = 0x0324, PolyPolygon = 0x0538;
} // namespace function

struct WalkedRecord
{
    qsizetype offset = 0;  // of the record's size field in the file
    quint32 sizeInWords = 0;
    quint16 function = 0;
    QList<quint16> parameters;
};

struct WalkedMetafile
{
    // Placeable header.
    quint32 key = 0;
    quint16 handle = 0;
    qint16 left = 0, top = 0, right = 0, bottom = 0;
    quint16 inch = 0;
    quint32 reserved = 0;
    quint16 checksum = 0;
    quint16 xorOfFirstTenWords = 0;
    // Metafile header.
    quint16 type = 0, headerSize = 0, version = 0;
    quint32 sizeInWords = 0;
    quint16 numberOfObjects = 0;
    quint32 maxRecord = 0;
    quint16 numberOfMembers = 0;

    QList<WalkedRecord> records;  // up to and including the end record
    QString fault;                // why the bytes are not a well-formed file; empty when they are
};

WalkedMetafile walkMetafile(const QByteArray &bytes);

struct CreatedPen
{
    quint16 style = 0;
    qint16 widthX = 0, widthY = 0;
    quint32 colour = 0;
};

struct FilledShape
{
    quint16 function = 0;  // the polygon or poly-polygon record that drew it
    quint32 colourRef = 0; // of the current brush, 0x00BBGGRR
    int fillMode = 0;      // 1 alternate, 2 winding
    QList<QPolygon> polygons;

    QRgb colour() const { return qRgb(colourRef & 0xFF, (colourRef >> 8) & 0xFF, (colourRef >> 16) & 0xFF); }
    // Whether the shape covers the point (window units) under its fill mode.
    bool covers(QPointF point) const;
    // The bounding rectangle of all its points, in window units.
    QRect bounds() const;
};

struct Playback
{
    QList<CreatedPen> pens;
    QList<FilledShape> shapes;
    int brushesCreated = 0;
    int mostObjectsAlive = 0;
    // Every rule broken while playing: a shape drawn without the null pen or a solid brush current, a
    // deleted object that was current, a slot that holds nothing, an unknown function...
    QStringList faults;
};

Playback playMetafile(const WalkedMetafile &metafile);

// The eleven functions the stored pictures may use.
const QList<quint16> &allowedFunctions();

// Compiled bytes walked and played.
struct Compiled
{
    WalkedMetafile file;
    Playback playback;

    // What the walk and the playback found wrong, one per line; empty for a well-formed picture.
    QString faults() const;
};
Compiled walkAndPlay(const QByteArray &bytes);

} // namespace artworktest

#define VERIFY_WELL_FORMED(compiled) QVERIFY2((compiled).faults().isEmpty(), qPrintable((compiled).faults()))
