// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the speech module beside the program (where the build puts it) or where it is installed.
#pragma once

#include "speech/Speaker.h"

#include <memory>

namespace pictavo {

// The desktop's speech service; when its module cannot be loaded, a speaker that says nothing and tells why.
std::unique_ptr<Speaker> loadSpeechOutput(Speaker::TroubleChanged troubleChanged);

} // namespace pictavo
