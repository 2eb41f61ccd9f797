// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Each sound is made in doubles, shaped by its envelope and raised-cosine fades (so it neither clicks on nor off),
// then scaled so that its loudest sample is the recipe's peak. The whoosh's noise comes from a fixed seed.
#include "SoundRecipes.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pictavo::sounds {

namespace {

constexpr double Tau = 2 * std::numbers::pi;

// A minimal-standard generator: the same noise on every machine and compiler.
class Noise
{
public:
    double next()
    {
        m_state = static_cast<std::uint32_t>((static_cast<std::uint64_t>(m_state) * 48271u) % 2147483647u);
        return static_cast<double>(m_state) / 1073741823.5 - 1.0;
    }

private:
    std::uint32_t m_state = 20261218u;
};

double fade(int index, int length)
{
    if (length <= 0 || index >= length)
        return 1.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * index / length);
}

std::vector<double> glide(const SoundRecipe &recipe, int count)
{
    std::vector<double> wave(static_cast<std::size_t>(count));
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double progress = static_cast<double>(i) / count;
        // Pitch glides evenly on a musical scale, not in hertz.
        const double hz = recipe.fromHz * std::pow(recipe.toHz / recipe.fromHz, progress);
        phase += Tau * hz / SampleRate;
        const double tone = std::sin(phase) + recipe.fifth * std::sin(1.5 * phase);
        wave[static_cast<std::size_t>(i)] = tone * std::exp(-recipe.decay * t);
    }
    return wave;
}

std::vector<double> whoosh(const SoundRecipe &recipe, int count)
{
    // Noise through a two-pole resonator whose centre sweeps from low to high, swelling and fading like air.
    std::vector<double> wave(static_cast<std::size_t>(count));
    Noise noise;
    double y1 = 0;
    double y2 = 0;
    constexpr double Radius = 0.985;
    for (int i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        const double hz = recipe.fromHz * std::pow(recipe.toHz / recipe.fromHz, progress);
        const double y = noise.next() + 2 * Radius * std::cos(Tau * hz / SampleRate) * y1 - Radius * Radius * y2;
        y2 = y1;
        y1 = y;
        wave[static_cast<std::size_t>(i)] = y * std::sin(std::numbers::pi * progress);
    }
    return wave;
}

std::vector<double> boing(const SoundRecipe &recipe, int count)
{
    // A spring: the pitch wobbles round a rising line, the wobble and the loudness dying away together.
    std::vector<double> wave(static_cast<std::size_t>(count));
    double phase = 0;
    constexpr double WobblesPerSecond = 11;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double progress = static_cast<double>(i) / count;
        const double centre = recipe.fromHz * std::pow(recipe.toHz / recipe.fromHz, progress);
        const double hz = centre * (1 + 0.3 * std::sin(Tau * WobblesPerSecond * t) * std::exp(-3 * t));
        phase += Tau * hz / SampleRate;
        wave[static_cast<std::size_t>(i)] = std::sin(phase) * std::exp(-recipe.decay * t);
    }
    return wave;
}

} // namespace

const std::vector<SoundRecipe> &soundRecipes()
{
    using Kind = SoundRecipe::Kind;
    static const std::vector<SoundRecipe> recipes{
        {QStringLiteral("pick-up"), Kind::Glide, 90, 520, 880, 0.0, 18, 0.40, 4, 30},
        {QStringLiteral("put-down"), Kind::Glide, 110, 420, 250, 0.0, 30, 0.45, 3, 40},
        {QStringLiteral("put-down-on-figure"), Kind::Glide, 180, 660, 990, 0.5, 14, 0.45, 4, 60},
        {QStringLiteral("clean-up"), Kind::Whoosh, 450, 250, 3200, 0.0, 0, 0.40, 20, 120},
        {QStringLiteral("change-cartoon"), Kind::Boing, 550, 170, 260, 0.0, 5, 0.45, 6, 150},
    };
    return recipes;
}

std::vector<std::int16_t> synthesise(const SoundRecipe &recipe)
{
    const int count = recipe.milliseconds * SampleRate / 1000;
    std::vector<double> wave;
    switch (recipe.kind) {
    case SoundRecipe::Kind::Glide:
        wave = glide(recipe, count);
        break;
    case SoundRecipe::Kind::Whoosh:
        wave = whoosh(recipe, count);
        break;
    case SoundRecipe::Kind::Boing:
        wave = boing(recipe, count);
        break;
    }
    const int fadeIn = recipe.fadeInMilliseconds * SampleRate / 1000;
    const int fadeOut = recipe.fadeOutMilliseconds * SampleRate / 1000;
    for (int i = 0; i < count; ++i)
        wave[static_cast<std::size_t>(i)] *= fade(i, fadeIn) * fade(count - 1 - i, fadeOut);

    double loudest = 0;
    for (const double sample : wave)
        loudest = std::max(loudest, std::abs(sample));
    const double scale = loudest > 0 ? recipe.peak * 32767 / loudest : 0;
    std::vector<std::int16_t> samples;
    samples.reserve(wave.size());
    for (const double sample : wave)
        samples.push_back(static_cast<std::int16_t>(std::lround(sample * scale)));
    return samples;
}

QByteArray wavFile(const std::vector<std::int16_t> &samples)
{
    const auto dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray file;
    const auto put32 = [&file](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        file.append(bytes, 4);
    };
    const auto put16 = [&file](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        file.append(bytes, 2);
    };
    file.append("RIFF");
    put32(36 + dataBytes);
    file.append("WAVEfmt ");
    put32(16);
    put16(1);                   // PCM
    put16(1);                   // mono
    put32(SampleRate);
    put32(SampleRate * 2);      // bytes a second
    put16(2);                   // bytes a frame
    put16(16);                  // bits a sample
    file.append("data");
    put32(dataBytes);
    for (const std::int16_t sample : samples)
        put16(static_cast<quint16>(sample));
    return file;
}

} // namespace pictavo::sounds
