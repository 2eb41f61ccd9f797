// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG test inputs made at run time with the reference tools (cjpeg, djpeg) and a little byte surgery.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>

namespace jpegtest {

// A colourful picture with gradients, a disc and stripes; its odd size leaves partial blocks at the edges.
QImage testPattern(QSize size = QSize(45, 29));

// cjpeg with the given options over the picture, handed over as a PPM.
QByteArray cjpeg(const QImage &picture, const QStringList &options);

// Interleaved RGB samples, rows without padding: what a PPM holds and what our bitmap is compared as.
struct RgbSamples
{
    QSize size;
    QByteArray bytes;
};

// djpeg with the given options, asked for a PPM; the samples it wrote.
RgbSamples djpeg(const QByteArray &jpeg, const QStringList &options);

// The samples of a decoded bitmap, whatever its format (a palette bitmap through its colour table).
RgbSamples samplesOf(const QImage &bitmap);

// Where two sample sets first differ, for failure messages; empty when they are equal.
QByteArray firstDifference(const RgbSamples &actual, const RgbSamples &expected);

// The bytes behind a "TJPEGImage" tag: the length, which does not count itself, then the JPEG data.
QByteArray lengthAndData(const QByteArray &jpeg);
// The whole stored record around JPEG data.
QByteArray storedJpegRecord(const QByteArray &jpeg);

// The same JPEG with its frame header claiming another size.
QByteArray withFrameSize(QByteArray jpeg, int width, int height);

// A real four-component (CMYK) JPEG of the pattern.
QByteArray cmykJpeg(const QImage &picture);

// One marker segment of a JPEG; the entropy-coded data after a scan header is skipped.
struct JpegSegment
{
    unsigned char marker = 0;
    QByteArray payload;   // the bytes after the length field
};

// Every marker segment from SOI to EOI, in order; an empty list when the data does not walk cleanly.
QList<JpegSegment> segmentsOf(const QByteArray &jpeg);

// What the banner must be: a baseline JFIF 1.02 JPEG of 362 x 68 in YCbCr, three components sampled 1 x 1, one
// interleaved scan over all of them, no restart markers. Empty when it is all that, else the first thing it is
// not.
QByteArray bannerFormProblem(const QByteArray &jpeg);

} // namespace jpegtest
