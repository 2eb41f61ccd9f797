// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Entries are bitmaps, not PNG: every Windows version and resource compiler reads bitmap icons, while PNG entries
// are only customary for the 256-pixel size, which the toy does not have.
#include "IconFileWriter.h"

#include "LittleEndianWriter.h"

#include <cstdint>
#include <string>

namespace pictavo {

namespace {

constexpr int LargestSide = 256;
constexpr int LargestCount = 0xFFFF;
constexpr int DirectoryHeaderSize = 6;
constexpr int DirectoryEntrySize = 16;
constexpr int BitmapHeaderSize = 40;
constexpr std::uint16_t IconResourceType = 1;
constexpr std::uint16_t BitsPerPixel = 32;

// Mask rows are padded to whole 32-bit words.
int maskRowBytes(int width)
{
    return (width + 31) / 32 * 4;
}

QByteArray bitmapBytes(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    QByteArray out;
    appendUInt32(out, BitmapHeaderSize);
    appendUInt32(out, static_cast<std::uint32_t>(width));
    // An icon bitmap counts the colour rows and the mask rows together.
    appendUInt32(out, static_cast<std::uint32_t>(2 * height));
    appendUInt16(out, 1); // planes
    appendUInt16(out, BitsPerPixel);
    for (int field = 0; field < 6; ++field) // uncompressed; sizes, resolutions and palette left to the reader
        appendUInt32(out, 0);

    // Both the colours and the mask are stored bottom row first.
    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            appendUInt8(out, static_cast<std::uint32_t>(qBlue(row[x])));
            appendUInt8(out, static_cast<std::uint32_t>(qGreen(row[x])));
            appendUInt8(out, static_cast<std::uint32_t>(qRed(row[x])));
            appendUInt8(out, static_cast<std::uint32_t>(qAlpha(row[x])));
        }
    }
    // Readers that ignore the alpha channel still see the transparent pixels through the mask.
    for (int y = height - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        QByteArray maskRow(maskRowBytes(width), '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) == 0)
                maskRow[x / 8] = static_cast<char>(maskRow[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(maskRow);
    }
    return out;
}

void checkFits(const QImage &image, qsizetype index)
{
    const std::string which = "picture " + std::to_string(index + 1);
    if (image.isNull())
        throw IconFileError(which + " is empty");
    if (image.width() > LargestSide || image.height() > LargestSide)
        throw IconFileError(which + " is larger than 256 x 256");
}

} // namespace

QByteArray iconFileBytes(const QList<QImage> &images)
{
    if (images.isEmpty())
        throw IconFileError("an icon file needs at least one picture");
    if (images.size() > LargestCount)
        throw IconFileError("an icon file holds at most 65535 pictures");
    QList<QByteArray> bitmaps;
    for (qsizetype index = 0; index < images.size(); ++index) {
        checkFits(images[index], index);
        bitmaps.append(bitmapBytes(images[index]));
    }

    QByteArray out;
    appendUInt16(out, 0); // reserved
    appendUInt16(out, IconResourceType);
    appendUInt16(out, static_cast<std::uint16_t>(images.size()));
    auto offset = static_cast<std::uint32_t>(DirectoryHeaderSize + DirectoryEntrySize * images.size());
    for (qsizetype index = 0; index < images.size(); ++index) {
        // A side of 256 does not fit the byte and is written as 0, which is how the format says 256.
        appendUInt8(out, static_cast<std::uint32_t>(images[index].width()));
        appendUInt8(out, static_cast<std::uint32_t>(images[index].height()));
        appendUInt8(out, 0); // no palette
        appendUInt8(out, 0); // reserved
        appendUInt16(out, 1); // planes
        appendUInt16(out, BitsPerPixel);
        appendUInt32(out, static_cast<std::uint32_t>(bitmaps[index].size()));
        appendUInt32(out, offset);
        offset += static_cast<std::uint32_t>(bitmaps[index].size());
    }
    for (const QByteArray &bitmap : bitmaps)
        out.append(bitmap);
    return out;
}

} // namespace pictavo
