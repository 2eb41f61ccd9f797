// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy's sounds as a few numbers each: what kind of sound, how long, which pitches, how loud at its peak. The
// generator turns a recipe into samples the same way every time, so the committed files can be made again.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace pictavo::sounds {

inline constexpr int SampleRate = 44100;

struct SoundRecipe
{
    // A tone gliding from one pitch to another, noise swept through a band, or a spring's wobbling pitch.
    enum class Kind { Glide, Whoosh, Boing };

    QString name;       // the file's name without ".wav"
    Kind kind = Kind::Glide;
    int milliseconds = 0;
    double fromHz = 0;  // the pitch (or the band's centre) at the start and at the end
    double toHz = 0;
    // How much of a second tone a fifth above sounds with a glide: a brighter, happier sound.
    double fifth = 0;
    // How fast a glide or boing dies away, per second; a whoosh swells and fades instead.
    double decay = 0;
    double peak = 0;    // the loudest sample, as a fraction of full scale
    int fadeInMilliseconds = 0;
    int fadeOutMilliseconds = 0;
};

// Picking a sticker up, putting it down beside the figure or on it, "Clean Up" and "Change cartoon".
const std::vector<SoundRecipe> &soundRecipes();

// The samples, mono at SampleRate: they start and end at zero and reach the recipe's peak exactly.
std::vector<std::int16_t> synthesise(const SoundRecipe &recipe);

// A 16-bit mono PCM WAV file of the samples.
QByteArray wavFile(const std::vector<std::int16_t> &samples);

} // namespace pictavo::sounds
