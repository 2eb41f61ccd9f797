// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds/ToySounds.h"

#include "ErrorReporter.h"
#include "Unit1.h"
#include "Unit2.h"
#include "grownups/TryItRow.h"
#include "sounds/SoundOutputLoading.h"
#include "state/Portrait.h"

#include <QPushButton>

namespace pictavo {

// Turns clicks on two buttons and the scene's sticker signals into sounds. They all pass through
// play(), which drops them while the setting is off. One player serves them, made on first need
// and kept even when sounds are switched off again.
ToySounds::ToySounds(TForm1 &window)
    : QObject(&window), m_firstPaint(*window.ScrollBox1), m_makePlayer(loadSoundOutput)
{
    connect(window.Button1, &QPushButton::clicked, this, [this] { play(Sound::ChangeCartoon); });
    connect(window.Button2, &QPushButton::clicked, this, [this] { play(Sound::CleanUp); });
}

void ToySounds::applySettings(const Settings &settings)
{
    m_on = settings.sounds;
    if (m_on && !m_player)
        m_firstPaint.run([this] {
            // Looked at again because the setting may have been switched off before this runs.
            if (m_on)
                preparedPlayer();
        });
}

void ToySounds::followScene(TForm2 &scene)
{
    connect(&scene, &TForm2::stickerPickedUp, this, [this](std::size_t) { play(Sound::PickUp); });
    connect(&scene, &TForm2::stickerPutDown, this, [this](const QRect &where) { play(putDownSound(where)); });
}

Sound ToySounds::putDownSound(const QRect &sticker)
{
    // A sticker at (100, 50), 40 wide and 20 high, counts by the point (119, 59), however much of
    // it overlaps the edge.
    return Portrait::Frame.contains(sticker.center()) ? Sound::PutDownOnFigure : Sound::PutDown;
}

void ToySounds::play(Sound sound)
{
    if (m_on)
        preparedPlayer().play(sound);
}

SoundPlayer &ToySounds::preparedPlayer()
{
    if (!m_player) {
        m_player = m_makePlayer();
        // Asked only once, right after the player is made, so the warning is not repeated with
        // each sound.
        if (const QString why = m_player->whyNotHeard(); !why.isEmpty())
            warnOnStandardError(tr("Sounds cannot be heard: %1").arg(why));
    }
    return *m_player;
}

QWidget *ToySounds::makeTryIt(QWidget *parent)
{
    return new TryItRow(
        parent, [this] { preparedPlayer().play(Sound::PickUp); },
        [this] { return m_player ? m_player->whyNotHeard() : QString(); });
}

} // namespace pictavo
