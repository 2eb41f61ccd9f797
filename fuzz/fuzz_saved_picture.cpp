// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a saved picture's PNG, walked by the chunk reader and read by the kept picture's
// reader, as opening a file does; whatever is accepted must write back to a PNG that reads as the same picture.
#include "state/SavedPictureFile.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

std::variant<pictavo::SavedSceneState, QString> read(const QByteArray &png)
{
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    return pictavo::readSavedPicture(buffer);
}

// The smallest PNG there is, one grey pixel, to carry a picture that was accepted.
const QByteArray OnePixel(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x00"
    "\x00\x00\x00\x3a\x7e\x9b\x55\x00\x00\x00\x0a\x49\x44\x41\x54\x78\x9c\x63\x60\x00\x00\x00\x02\x00\x01\x48"
    "\xaf\xa4\x71\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    67);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray png(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto first = read(png);
    if (const auto *saved = std::get_if<pictavo::SavedSceneState>(&first)) {
        const auto again = read(pictavo::withSavedPicture(OnePixel, saved->state, saved->savedAt));
        if (!std::holds_alternative<pictavo::SavedSceneState>(again)
            || std::get<pictavo::SavedSceneState>(again) != *saved)
            std::abort();
    }
    return 0;
}
