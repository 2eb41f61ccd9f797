// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundOutputModule.h"

#include "QtSoundPlayer.h"

namespace pictavo {

std::unique_ptr<SoundPlayer> SoundOutputModule::makePlayer()
{
    return std::make_unique<QtSoundPlayer>();
}

} // namespace pictavo
