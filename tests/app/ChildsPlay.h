// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What a child does in the window, for the tests of what the toy answers with: each way of picking a sticker up and
// putting it down, and the toolbar's commands.
#pragma once

#include "WindowWithScene.h"

#include <QPoint>
#include <QString>

#include <cstddef>

// How far a sticker must move for its centre to be in the middle of the fruit's frame.
QPoint toTheFrame(std::size_t sticker);

// One of "drag beside", "drag onto", "click-carry onto", "keys", "switch onto" (these with the sticker at a place
// in tray order), "change", "clean", "undo".
void play(WindowWithScene &window, const QString &action, std::size_t sticker = 0);
