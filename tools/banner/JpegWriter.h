// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes pixels as a baseline, single-scan, unsubsampled JFIF 1.02 JPEG with optimised Huffman tables.
#pragma once

#include <QByteArray>
#include <QSize>

#include <stdexcept>

namespace pictavo {

enum class JpegSampleModel {
    Rgb,    // 3 samples per pixel, stored as YCbCr
    Cmyk,   // 4 samples per pixel, stored as CMYK without a colour transform
};

struct JpegSamples
{
    QSize size;
    JpegSampleModel model = JpegSampleModel::Rgb;
    QByteArray interleaved;   // rows of size.width() pixels, top row first, no padding
};

class JpegWriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int BannerJpegQuality = 90;

// Throws JpegWriteError ("JPEG error #N", or a word on the samples) when the samples do not match their size or
// libjpeg fails.
QByteArray encodeJpeg(const JpegSamples &samples, int quality = BannerJpegQuality);

} // namespace pictavo
