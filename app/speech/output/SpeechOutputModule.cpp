// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechOutputModule.h"

#include "SpeechDispatcherSpeaker.h"

namespace pictavo {

std::unique_ptr<Speaker> SpeechOutputModule::makeSpeaker(Speaker::TroubleChanged troubleChanged)
{
    return std::make_unique<SpeechDispatcherSpeaker>(std::move(troubleChanged));
}

} // namespace pictavo
