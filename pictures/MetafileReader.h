// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a placeable metafile from untrusted bytes, validates all of it and prepares its display list.
#pragma once

#include "Drawing.h"

#include <QByteArrayView>

#include <cstdint>
#include <memory>

namespace pictavo {

struct PlaceableMetafile
{
    std::int16_t boxLeft = 0;
    std::int16_t boxTop = 0;
    std::int16_t boxRight = 0;
    std::int16_t boxBottom = 0;
    std::uint16_t inch = 0;    // as stored, 0 included
    Drawing drawing;
};

// Throws PictureError("Metafile is not valid") for anything that is not a well-formed placeable metafile
// within the record subset the toy's pictures use.
PlaceableMetafile readPlaceableMetafile(QByteArrayView bytes);

} // namespace pictavo
