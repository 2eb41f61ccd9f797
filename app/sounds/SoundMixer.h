// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy's sounds mixed into one endless stream for the sound output to read: the sounds started and not yet
// finished, added together, and silence between them. The output is never starved, so it never stops on its own
// with the end of a short sound still in its buffer; once nothing has played for a while the mixer says so and
// the output can be let go.
#pragma once

#include <QIODevice>

#include <cstdint>
#include <vector>

namespace pictavo {

class SoundMixer final : public QIODevice
{
    Q_OBJECT

public:
    // `quietAfterBytes`: how much silence after the last sound before `longQuiet` is emitted.
    explicit SoundMixer(qint64 quietAfterBytes, QObject *parent = nullptr);

    // Starts `samples` (16-bit, the output's format) on top of whatever plays; they must outlive the mixer.
    void start(const std::vector<std::int16_t> &samples);
    bool isPlaying() const { return !m_voices.empty(); }

    bool isSequential() const override { return true; }

signals:
    // Everything has been heard, and silence has followed for a while.
    void longQuiet();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    struct Voice
    {
        const std::vector<std::int16_t> *samples;
        std::size_t next;
    };

    std::vector<Voice> m_voices;
    qint64 m_quietAfterBytes;
    qint64 m_quietBytes = 0;
};

} // namespace pictavo
