// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds that overlap are added and the sum is held within 16 bits, so two loud ones clip instead of wrapping round
// into a crack.
#include "sounds/SoundMixer.h"

#include <algorithm>
#include <cstring>

namespace pictavo {

SoundMixer::SoundMixer(qint64 quietAfterBytes, QObject *parent)
    : QIODevice(parent), m_quietAfterBytes(quietAfterBytes)
{
}

void SoundMixer::start(const std::vector<std::int16_t> &samples)
{
    m_voices.push_back({&samples, 0});
    m_quietBytes = 0;
}

qint64 SoundMixer::readData(char *data, qint64 maxSize)
{
    const auto frames = static_cast<std::size_t>(maxSize / 2);
    std::size_t soundingFrames = 0;
    for (const Voice &voice : m_voices)
        soundingFrames = std::max(soundingFrames, std::min(frames, voice.samples->size() - voice.next));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        int sum = 0;
        for (Voice &voice : m_voices) {
            if (voice.next < voice.samples->size())
                sum += (*voice.samples)[voice.next++];
        }
        const auto sample = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
        std::memcpy(data + 2 * frame, &sample, 2);
    }
    std::erase_if(m_voices, [](const Voice &voice) { return voice.next >= voice.samples->size(); });
    if (m_voices.empty()) {
        const bool wasWaiting = m_quietBytes < m_quietAfterBytes;
        m_quietBytes += static_cast<qint64>(2 * (frames - soundingFrames));
        if (wasWaiting && m_quietBytes >= m_quietAfterBytes)
            emit longQuiet();
    }
    return static_cast<qint64>(2 * frames);
}

qint64 SoundMixer::writeData(const char *, qint64)
{
    return -1;
}

} // namespace pictavo
