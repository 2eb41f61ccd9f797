// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechOutputLoading.h"

#include "platform/ToyModule.h"
#include "speech/SpeechOutput.h"

#include <QCoreApplication>

namespace pictavo {

namespace {

// Asks the loaded speech module for a speaker, and falls back on one that says nothing, so a
// failed load still gives the caller something to call.
class MuteSpeaker final : public Speaker
{
public:
    void say(const QString &, const QString &) override {}
};

} // namespace

std::unique_ptr<Speaker> loadSpeechOutput(Speaker::TroubleChanged troubleChanged)
{
    QString problem;
    if (auto *output = qobject_cast<SpeechOutput *>(loadToyModule(QLatin1String(SpeechOutputFileName), problem)))
        return output->makeSpeaker(std::move(troubleChanged));
    // Runs before this function returns, so the callback must not count on the caller having its
    // speaker yet.
    troubleChanged(
        QCoreApplication::translate("pictavo::ToySpeech", "the toy's speech module cannot be loaded: %1").arg(problem));
    return std::make_unique<MuteSpeaker>();
}

} // namespace pictavo
