// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What pictavo-render can draw: a stored record, a bare placeable metafile, a JPEG file, or a catalogue key.
#pragma once

#include "Picture.h"

#include <QString>

#include <memory>

namespace pictavo {

struct LoadedPicture
{
    QString label;                     // file name or key, for the contact sheet
    std::unique_ptr<Picture> picture;  // never null
};

// Loads one input; throws PictureError with the reader's message, or std::runtime_error when the input cannot
// be found or holds no picture.
LoadedPicture loadPictureInput(const QString &input);

} // namespace pictavo
