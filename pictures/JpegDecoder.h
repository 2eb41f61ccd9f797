// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// libjpeg behind two calls: read a JPEG's headers, decode it at full size. Both raise "JPEG error #N".
#pragma once

#include "JpegPixelFormat.h"

#include <QByteArrayView>
#include <QImage>
#include <QSize>

#include <cstdint>

namespace pictavo {

// What the headers up to the first scan tell about a JPEG.
struct JpegHeader
{
    QSize size;
    bool greyscale = false;
    bool progressive = false;   // more than one scan
};

// Images whose 24-bit bitmap would be larger than this are refused before anything is allocated for them.
inline constexpr std::uint64_t MaxDecodedJpegBytes = 64u * 1024u * 1024u;

// Throws PictureError("JPEG error #N") when libjpeg cannot read the headers, when there is no image, or when the
// image is larger than MaxDecodedJpegBytes (N is then libjpeg's "image too big" code).
JpegHeader readJpegHeader(QByteArrayView data);

// Decodes at scale 1/1 from YCbCr (or grey) to RGB with the floating-point inverse DCT and block smoothing.
// TrueColour gives a Format_RGB888 bitmap; Palette236 a Format_Indexed8 bitmap of at most 236 colours, chosen
// in two passes with Floyd-Steinberg dithering. Warnings about corrupt data are ignored; errors throw as above.
QImage decodeJpeg(QByteArrayView data, JpegPixelFormat format);

} // namespace pictavo
