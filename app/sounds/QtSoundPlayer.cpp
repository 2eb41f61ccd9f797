// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own sound effect opens a stream per sound and closes it as soon as the last sample is handed over; with a
// sound server that buffers most of a second, a sound as short as a pick-up is then never heard. One stream that the
// toy keeps fed, with silence after the sound, lets every sound play to its end.
#include "sounds/QtSoundPlayer.h"

#include "sounds/SoundMixer.h"
#include "sounds/WavFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>

namespace pictavo {

namespace {

// The rate and layout of every sound the toy ships.
constexpr int Rate = 44100;
constexpr int BytesPerSecond = Rate * 2;
// Small enough that a sound follows the child's hand at once, large enough to play on through a busy moment.
constexpr int BufferBytes = BytesPerSecond / 10;
// Longer than any sound server holds back, so the end of the last sound is heard before the stream is let go.
constexpr int QuietBytes = 2 * BytesPerSecond;

QString fileOf(Sound sound)
{
    switch (sound) {
    case Sound::PickUp:
        return QStringLiteral("pick-up");
    case Sound::PutDown:
        return QStringLiteral("put-down");
    case Sound::PutDownOnFigure:
        return QStringLiteral("put-down-on-figure");
    case Sound::CleanUp:
        return QStringLiteral("clean-up");
    case Sound::ChangeCartoon:
        break;
    }
    return QStringLiteral("change-cartoon");
}

std::vector<std::int16_t> builtInSamples(Sound sound)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(fileOf(sound)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto wav = readWav(file.readAll());
    if (!wav || wav->channels != 1 || wav->rate != Rate)
        return {};
    return wav->samples;
}

} // namespace

QtSoundPlayer::QtSoundPlayer(QObject *parent) : QObject(parent)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        m_whyNotHeard = tr("This computer has no sound output that the toy can reach.");
        return;
    }
    QAudioFormat format;
    format.setSampleRate(Rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        m_whyNotHeard = tr("The computer's sound output cannot play the toy's sounds.");
        return;
    }
    for (const Sound sound : {Sound::PickUp, Sound::PutDown, Sound::PutDownOnFigure, Sound::CleanUp,
                              Sound::ChangeCartoon})
        m_samples[sound] = builtInSamples(sound);
    m_output = new QAudioSink(device, format, this);
    m_output->setBufferSize(BufferBytes);
    m_mixer = new SoundMixer(QuietBytes, this);
    m_mixer->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Queued, so the output is not stopped from inside its own read; a sound started meanwhile keeps it going.
    connect(m_mixer, &SoundMixer::longQuiet, this, [this] {
        if (!m_mixer->isPlaying())
            m_output->stop();
    }, Qt::QueuedConnection);
}

void QtSoundPlayer::play(Sound sound)
{
    if (!m_output)
        return;
    m_mixer->start(m_samples[sound]);
    if (m_output->state() == QAudio::StoppedState)
        m_output->start(m_mixer);
    if (m_output->error() != QAudio::NoError)
        m_whyNotHeard = tr("The computer's sound output stopped the toy's sounds.");
}

} // namespace pictavo
