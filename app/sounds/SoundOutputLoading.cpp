// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds/SoundOutputLoading.h"

#include "platform/ToyModule.h"
#include "sounds/SoundOutput.h"

#include <QCoreApplication>

namespace pictavo {

namespace {

// Asks the loaded sound module for a player, and falls back on one that plays nothing and hands
// back the reason, so a failed load needs no special case in the caller.
class SilentPlayer final : public SoundPlayer
{
public:
    explicit SilentPlayer(QString why) : m_why(std::move(why)) {}
    void play(Sound) override {}
    QString whyNotHeard() const override { return m_why; }

private:
    QString m_why;
};

} // namespace

std::unique_ptr<SoundPlayer> loadSoundOutput()
{
    QString problem;
    // The cast gives null both for a null module and for an object without this interface, so
    // either ends in the silent player.
    if (auto *output = qobject_cast<SoundOutput *>(loadToyModule(QLatin1String(SoundOutputFileName), problem)))
        return output->makePlayer();
    return std::make_unique<SilentPlayer>(
        QCoreApplication::translate("pictavo::ToySounds", "The toy's sound output cannot be loaded: %1").arg(problem));
}

} // namespace pictavo
