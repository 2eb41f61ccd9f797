// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What plays the toy's sounds: the desktop's sound output, or in the tests a player that only notes what it was
// asked to play.
#pragma once

#include <QString>

namespace pictavo {

enum class Sound { PickUp, PutDown, PutDownOnFigure, CleanUp, ChangeCartoon };

class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Starts the sound and returns at once; a sound still playing goes on under it.
    virtual void play(Sound sound) = 0;
    // Why nothing can be heard, or empty when sounds can be heard.
    virtual QString whyNotHeard() const = 0;
};

} // namespace pictavo
