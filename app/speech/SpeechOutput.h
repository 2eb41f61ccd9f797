// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's speech service is reached through a module of the toy's own, loaded only when names are to be said:
// a toy that says nothing, as it does unless a grown-up asks, never loads the service's client library, which
// would start the service to connect.
#pragma once

#include "speech/Speaker.h"

#include <QtPlugin>

#include <memory>

namespace pictavo {

class SpeechOutput
{
public:
    virtual ~SpeechOutput() = default;
    // A speaker that connects in the background; what goes wrong, then or later, goes to `troubleChanged`.
    virtual std::unique_ptr<Speaker> makeSpeaker(Speaker::TroubleChanged troubleChanged) = 0;
};

// The module's file name, without the suffix of the system's modules.
inline constexpr char SpeechOutputFileName[] = "pictavo-speech-output";

} // namespace pictavo

#define PictavoSpeechOutput_iid "org.pictavo.SpeechOutput/1"
Q_DECLARE_INTERFACE(pictavo::SpeechOutput, PictavoSpeechOutput_iid)
