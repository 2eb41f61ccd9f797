// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds built into the program, played through the desktop's sound output with Qt Multimedia. Each is read
// once, when the player is made, so that playing one never waits for a file; all of them go out through one
// stream, mixed by the toy, which stays open while sounds play and a little after.
#pragma once

#include "sounds/SoundPlayer.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <vector>

class QAudioSink;

namespace pictavo {

class SoundMixer;

class QtSoundPlayer final : public QObject, public SoundPlayer
{
    Q_OBJECT

public:
    explicit QtSoundPlayer(QObject *parent = nullptr);

    void play(Sound sound) override;
    QString whyNotHeard() const override { return m_whyNotHeard; }

private:
    std::map<Sound, std::vector<std::int16_t>> m_samples;
    QAudioSink *m_output = nullptr;
    SoundMixer *m_mixer = nullptr;
    QString m_whyNotHeard;
};

} // namespace pictavo
