// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a kept picture's file; whatever is accepted must write back to a file that reads
// as the same picture.
#include "state/SceneStateFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto read = pictavo::readSceneStateFile(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (const auto *state = std::get_if<pictavo::SceneState>(&read)) {
        const auto again = pictavo::readSceneStateFile(pictavo::writeSceneStateFile(*state));
        if (!std::holds_alternative<pictavo::SceneState>(again) || std::get<pictavo::SceneState>(again) != *state)
            std::abort();
    }
    return 0;
}
