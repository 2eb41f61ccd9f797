// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's sound output is reached through a module of the toy's own, loaded only when sounds are switched
// on: a toy that plays in silence, as it does unless a grown-up asks, then never loads the sound libraries (Qt
// Multimedia and the sound server's client, with their codecs and network libraries) at all.
#pragma once

#include "sounds/SoundPlayer.h"

#include <QtPlugin>

#include <memory>

namespace pictavo {

class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual std::unique_ptr<SoundPlayer> makePlayer() = 0;
};

// The module's file name, without the suffix of the system's modules.
inline constexpr char SoundOutputFileName[] = "pictavo-sound-output";

} // namespace pictavo

#define PictavoSoundOutput_iid "org.pictavo.SoundOutput/1"
Q_DECLARE_INTERFACE(pictavo::SoundOutput, PictavoSoundOutput_iid)
