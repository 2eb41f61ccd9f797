// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every size is checked against what is left of the file before it is used: a cut or broken file gives nothing.
#include "sounds/WavFile.h"

#include <QtEndian>

namespace pictavo {

// Walks the chunks after the 12-byte header, keeping the format it meets until the sample data
// ends the walk. Chunks of other kinds are stepped over, and so is sample data that comes before a
// format. Running out of chunks gives nothing.
std::optional<PcmSound> readWav(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    PcmSound sound;
    bool format = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const auto size = static_cast<qsizetype>(qFromLittleEndian<quint32>(file.constData() + at + 4));
        const qsizetype body = at + 8;
        // The loop's condition keeps the body's start within the file, so this difference is never
        // negative.
        if (size > file.size() - body)
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            if (qFromLittleEndian<quint16>(file.constData() + body) != 1)
                return std::nullopt;
            sound.channels = qFromLittleEndian<quint16>(file.constData() + body + 2);
            sound.rate = static_cast<int>(qFromLittleEndian<quint32>(file.constData() + body + 4));
            sound.bits = qFromLittleEndian<quint16>(file.constData() + body + 14);
            format = true;
        } else if (id == "data" && format) {
            if (sound.bits != 16 || sound.channels < 1 || sound.rate < 1)
                return std::nullopt;
            sound.samples.reserve(static_cast<std::size_t>(size / 2));
            // An odd last byte is left out: a size of 5 gives two samples.
            for (qsizetype i = 0; i + 1 < size; i += 2)
                sound.samples.push_back(qFromLittleEndian<qint16>(file.constData() + body + i));
            return sound;
        }
        // Chunks start on even offsets, so an odd size is followed by a padding byte: a chunk at
        // 12 with size 5 has its body at 20 and the next chunk at 26.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace pictavo
