// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How the fuzzer draws an accepted picture, chosen by the last bytes of each input.
#pragma once

#include "JpegPixelFormat.h"

#include <QByteArrayView>
#include <QImage>
#include <QRegion>
#include <QSize>

#include <optional>

class QPainter;

namespace fuzzing {

// The tail, TailSize bytes at the very end of an input; the bytes before it are the stored picture record.
//   0-1   canvas width in device pixels, 1 + (value % MaxCanvasSide), little-endian
//   2-3   canvas height, the same
//   4     bits 0-1: pixel format: ARGB32 premultiplied or RGB32 (the picture's own filler), ARGB32 or RGB16
//                   (Qt's filler)
//         bit 2: device pixel ratio 2; bit 3: mirrored left to right; bit 4: mirrored top to bottom;
//         bit 5: painter opacity one half; bit 6: JPEG pictures decoded to the 8-bit palette;
//         bit 7: the clip rectangles are the system clip, as a widget's dirty area is, instead of the painter's
//   5     number of clip rectangles, value % 4; none leaves the drawing unclipped
//   6-17  three clip rectangles of four bytes: left, top, width - 1, height - 1, in 256ths of the canvas
struct DrawingOptions
{
    static constexpr qsizetype TailSize = 18;
    static constexpr int MaxCanvasSide = 1024;

    QSize devicePixels;
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    int ratio = 1;
    bool mirroredLeftRight = false;
    bool mirroredTopBottom = false;
    bool halfOpacity = false;
    pictavo::JpegPixelFormat jpegFormat = pictavo::JpegPixelFormat::TrueColour;
    QRegion clip;   // in the canvas's logical pixels; empty for none
    bool clipIsSystemClip = false;

    // The canvas in logical pixels, which the picture fills.
    QRect destination() const;
    // A blank canvas of the chosen size, format and ratio, with its system clip.
    QImage canvas() const;
    // Sets the painter's clip, transform and opacity.
    void prepare(QPainter &painter) const;
};

// The options in the input's tail; none when the input is shorter than the tail.
std::optional<DrawingOptions> drawingOptions(QByteArrayView input);

} // namespace fuzzing
