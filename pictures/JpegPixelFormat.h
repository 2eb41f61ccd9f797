// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The colour depth JPEG pictures are decoded to, settled once for the whole program from the display's depth.
#pragma once

namespace pictavo {

enum class JpegPixelFormat {
    TrueColour,   // 24 bits per pixel
    Palette236,   // 8 bits per pixel: the decoder picks at most 236 colours for the picture
};

// Displays with 8 or fewer bits per pixel get the palette format, all others true colour.
JpegPixelFormat jpegPixelFormatForDisplayDepth(int bitsPerPixel);

// The format new JPEG pictures take; true colour until the program sets it at start-up.
JpegPixelFormat defaultJpegPixelFormat();
void setDefaultJpegPixelFormat(JpegPixelFormat format);

} // namespace pictavo
