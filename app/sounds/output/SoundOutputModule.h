// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The module's entry: what the toy finds when it loads the sound output.
#pragma once

#include "sounds/SoundOutput.h"

#include <QObject>

namespace pictavo {

class SoundOutputModule final : public QObject, public SoundOutput
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PictavoSoundOutput_iid)
    Q_INTERFACES(pictavo::SoundOutput)

public:
    std::unique_ptr<SoundPlayer> makePlayer() override;
};

} // namespace pictavo
