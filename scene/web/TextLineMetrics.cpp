// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads usWinAscent and usWinDescent from the face's OS/2 table and unitsPerEm from its head table, and rounds
// each to whole pixels as the Windows text metrics do.
#include "web/TextLineMetrics.h"

#include <QFontMetrics>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <cstdint>

namespace pictavo {

namespace {

// Offsets in the OpenType tables.
constexpr qsizetype UnitsPerEmOffset = 18;   // head
constexpr qsizetype WinAscentOffset = 74;    // OS/2, followed by usWinDescent

std::uint16_t bigEndianWord(const QByteArray &table, qsizetype offset)
{
    return qFromBigEndian<std::uint16_t>(table.constData() + offset);
}

} // namespace

TextLineMetrics textLineMetrics(const QFont &font)
{
    const QRawFont face = QRawFont::fromFont(font);
    const QByteArray os2 = face.fontTable("OS/2");
    const QByteArray head = face.fontTable("head");
    const int unitsPerEm = head.size() >= UnitsPerEmOffset + 2 ? bigEndianWord(head, UnitsPerEmOffset) : 0;
    if (os2.size() < WinAscentOffset + 4 || unitsPerEm == 0) {
        const QFontMetrics metrics(font);
        return {metrics.ascent(), metrics.descent()};
    }
    const qreal pixelsPerUnit = face.pixelSize() / unitsPerEm;
    return {static_cast<int>(std::lround(bigEndianWord(os2, WinAscentOffset) * pixelsPerUnit)),
            static_cast<int>(std::lround(bigEndianWord(os2, WinAscentOffset + 2) * pixelsPerUnit))};
}

} // namespace pictavo
