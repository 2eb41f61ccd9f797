// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A WAV file's format and 16-bit samples, as the toy's own sounds are stored.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace pictavo {

struct PcmSound
{
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// The format and samples of a PCM WAV file with 16-bit samples, walking its chunks; nothing for anything else.
std::optional<PcmSound> readWav(const QByteArray &file);

} // namespace pictavo
