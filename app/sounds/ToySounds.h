// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy's sounds, when a grown-up switches them on: a soft sound when a sticker is picked up, another when it is
// put down (brighter on the fruit's frame), a whoosh for "Clean Up" and a boing for "Change cartoon". Off, the
// toy makes no sound and starts no sound system at all.
#pragma once

#include "platform/AfterFirstPaint.h"
#include "settings/Settings.h"
#include "sounds/SoundPlayer.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <memory>

class QWidget;
class TForm1;
class TForm2;

namespace pictavo {

class ToySounds final : public QObject
{
    Q_OBJECT

public:
    using MakePlayer = std::function<std::unique_ptr<SoundPlayer>()>;

    // Listens to the toolbar's "Change cartoon" and "Clean Up".
    explicit ToySounds(TForm1 &window);

    void applySettings(const Settings &settings);
    // The new scene's stickers sound when they are picked up and put down.
    void followScene(TForm2 &scene);
    // For the grown-ups' window: a "Try it" button, and why nothing is heard when nothing can be.
    QWidget *makeTryIt(QWidget *parent);

    // Where a sticker put down sounds brighter: on the fruit's frame, as its centre says.
    static Sound putDownSound(const QRect &sticker);

    // The player made when sounds are first needed, Qt Multimedia's unless the tests give their own. A seam for
    // the tests.
    void setPlayerMaker(MakePlayer makePlayer) { m_makePlayer = std::move(makePlayer); }
    const SoundPlayer *player() const { return m_player.get(); }

private:
    void play(Sound sound);
    SoundPlayer &preparedPlayer();

    AfterFirstPaint m_firstPaint;
    MakePlayer m_makePlayer;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_on = false;
};

} // namespace pictavo
