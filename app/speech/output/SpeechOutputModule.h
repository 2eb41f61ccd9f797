// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/SpeechOutput.h"

#include <QObject>

namespace pictavo {

// The plugin's root object: Qt's plugin loader creates it, and a cast to SpeechOutput reaches
// makeSpeaker, whose caller owns the speaker returned.
class SpeechOutputModule final : public QObject, public SpeechOutput
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PictavoSpeechOutput_iid)
    Q_INTERFACES(pictavo::SpeechOutput)

public:
    std::unique_ptr<Speaker> makeSpeaker(Speaker::TroubleChanged troubleChanged) override;
};

} // namespace pictavo
