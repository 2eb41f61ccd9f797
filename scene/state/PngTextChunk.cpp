// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A chunk is its data's length (4 bytes, big-endian, at most 2^31 - 1), its type (4 letters), the data, and a CRC-32
// of type and data. Lengths are checked before anything is read or skipped, so a damaged length ends the walk with
// a message instead of a large read.
#include "state/PngTextChunk.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace pictavo {

namespace {

const QByteArray Signature("\x89PNG\r\n\x1a\n", 8);
constexpr quint32 LargestLength = 0x7fff'ffff;
constexpr qsizetype HeaderLength = 13;

const std::array<quint32, 256> &crcTable()
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> values{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xedb8'8320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    return table;
}

quint32 crc32(QByteArrayView bytes)
{
    quint32 c = 0xffff'ffffu;
    for (const char byte : bytes)
        c = crcTable()[(c ^ static_cast<quint8>(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffff'ffffu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

bool isChunkType(QByteArrayView type)
{
    for (const char c : type) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

// Reads exactly `size` bytes, or nothing when the device ends first.
std::optional<QByteArray> readExactly(QIODevice &device, qint64 size)
{
    QByteArray bytes = device.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

// Asked each time, in the language of the moment.
QString cutShort()
{
    return QCoreApplication::translate("SavedPictureFile", "is cut short");
}

QString damaged()
{
    return QCoreApplication::translate("SavedPictureFile", "is damaged");
}

} // namespace

QByteArray withPngTextChunk(QByteArrayView png, QByteArrayView keyword, QByteArrayView text)
{
    const QByteArray typeAndData = "tEXt" + keyword.toByteArray() + '\0' + text.toByteArray();
    const QByteArray chunk = bigEndian(static_cast<quint32>(typeAndData.size() - 4)) + typeAndData
                             + bigEndian(crc32(typeAndData));
    // The signature, then IHDR: its length, type, 13 bytes of data and its CRC.
    const qsizetype afterHeader = Signature.size() + 4 + 4 + HeaderLength + 4;
    return png.first(afterHeader).toByteArray() + chunk + png.sliced(afterHeader).toByteArray();
}

std::variant<QByteArray, QString> readPngText(QIODevice &device, QByteArrayView keyword, qsizetype maxTextSize)
{
    const auto signature = readExactly(device, Signature.size());
    if (!signature || *signature != Signature)
        return QCoreApplication::translate("SavedPictureFile", "is not a PNG image");
    const QByteArray ours = keyword.toByteArray() + '\0';
    std::optional<QByteArray> found;
    for (bool first = true;; first = false) {
        const auto lengthAndType = readExactly(device, 8);
        if (!lengthAndType)
            return first ? QCoreApplication::translate("SavedPictureFile", "is not a PNG image") : cutShort();
        const quint32 length = qFromBigEndian<quint32>(lengthAndType->constData());
        const QByteArray type = lengthAndType->sliced(4);
        if (first && (type != "IHDR" || length != HeaderLength))
            return QCoreApplication::translate("SavedPictureFile", "is not a PNG image");
        if (length > LargestLength || !isChunkType(type) || (type == "IEND" && length != 0))
            return damaged();

        // Only these are read, and none of them can be large: the header is 13 bytes, the end is empty, and a
        // text of ours has its limit.
        const bool text = type == "tEXt";
        const bool read = first || type == "IEND" || text;
        if (!read) {
            // The pixels and everything else we have no use for, checksum and all.
            if (device.skip(qint64(length) + 4) != qint64(length) + 4)
                return cutShort();
            continue;
        }
        // A text chunk is read as far as its keyword, and on only when the keyword is ours.
        const qint64 head = text ? std::min<qint64>(length, ours.size()) : length;
        const auto start = readExactly(device, head);
        if (!start)
            return cutShort();
        const bool isOurs = text && *start == ours;
        if (text && !isOurs) {
            if (device.skip(qint64(length) - head + 4) != qint64(length) - head + 4)
                return cutShort();
            continue;
        }
        if (isOurs && qint64(length) - head > maxTextSize)
            return QCoreApplication::translate("SavedPictureFile", "holds a Pictavo picture that is too large to read");
        const auto rest = readExactly(device, qint64(length) - head);
        const auto crc = readExactly(device, 4);
        if (!rest || !crc)
            return cutShort();
        if (qFromBigEndian<quint32>(crc->constData()) != crc32(type + *start + *rest))
            return damaged();
        if (isOurs) {
            if (found)
                return QCoreApplication::translate("SavedPictureFile", "holds two Pictavo pictures");
            found = *rest;
        }
        if (type == "IEND")
            break;
    }
    if (!found)
        return QCoreApplication::translate("SavedPictureFile", "is not a picture saved by Pictavo");
    return *found;
}

} // namespace pictavo
