// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the stickers of a new scene as a screen reader should find them, in tray order, one tab-separated line
// each: the name, then left, top, width and height in the scene. The screen reader check holds the tree against it.
#include "catalogue/DataFileError.h"
#include "catalogue/StickerCatalogue.h"
#include "catalogue/StickerLayout.h"

#include <cstdio>

int main()
{
    try {
        const pictavo::StickerCatalogue &catalogue = pictavo::StickerCatalogue::builtIn();
        for (const pictavo::StickerPlace &place : pictavo::stickerPlaces()) {
            std::printf("%s\t%d\t%d\t%d\t%d\n", catalogue.stickerName(place.number).toUtf8().constData(),
                        place.topLeft.x(), place.topLeft.y(), place.size.width(), place.size.height());
        }
    } catch (const pictavo::DataFileError &error) {
        std::fprintf(stderr, "sticker-table: %s\n", error.what());
        return 1;
    }
    return 0;
}
