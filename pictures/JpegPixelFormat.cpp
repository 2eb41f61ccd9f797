// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program-wide default pixel format of JPEG pictures.
#include "JpegPixelFormat.h"

namespace pictavo {

namespace {

JpegPixelFormat &programDefault()
{
    static JpegPixelFormat format = JpegPixelFormat::TrueColour;
    return format;
}

} // namespace

JpegPixelFormat jpegPixelFormatForDisplayDepth(int bitsPerPixel)
{
    return bitsPerPixel <= 8 ? JpegPixelFormat::Palette236 : JpegPixelFormat::TrueColour;
}

JpegPixelFormat defaultJpegPixelFormat()
{
    return programDefault();
}

void setDefaultJpegPixelFormat(JpegPixelFormat format)
{
    programDefault() = format;
}

} // namespace pictavo
