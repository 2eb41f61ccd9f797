// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the sound output module beside the program (where the build puts it) or where it is installed.
#pragma once

#include "sounds/SoundPlayer.h"

#include <memory>

namespace pictavo {

// The desktop's sound output; when its module cannot be loaded, a player that plays nothing and says why.
std::unique_ptr<SoundPlayer> loadSoundOutput();

} // namespace pictavo
