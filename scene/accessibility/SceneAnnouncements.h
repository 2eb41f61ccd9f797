// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the scene tells assistive technology as it changes: which sticker has the keyboard's focus, which control
// moved, what the background shows. Each returns at once when no assistive technology listens, so that dragging
// costs nothing more without one.
#pragma once

class TForm2;

namespace pictavo {

class WindowlessControl;

// The keyboard's focus went to another sticker.
void announceStickerFocus(TForm2 &scene);
// The scene got the keyboard: the sticker is announced once Qt has announced the scene itself.
void announceStickerFocusOnEntry(TForm2 &scene);
void announceControlMoved(TForm2 &scene, const WindowlessControl &control);
// The background shows another fruit, and so has another name.
void announceBackgroundRenamed(TForm2 &scene);

} // namespace pictavo
