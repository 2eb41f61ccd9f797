// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A scene on screen and what a screen reader finds in it, for the tests of what the scene tells assistive technology.
#pragma once

#include "Unit2.h"

#include <QAccessibleInterface>

#include <memory>

namespace accessibilitytest {

// A scene as the main window holds it, shown with its top-left corner at the given place of the screen, so that
// screen and scene coordinates differ.
std::unique_ptr<TForm2> newScene(QPoint onScreen);
// A scene that has the keyboard, entered by Tab as a child does; null when its window never became active.
std::unique_ptr<TForm2> newFocusedScene(QPoint onScreen);

QAccessibleInterface *accessibleScene(TForm2 &scene);
QAccessibleInterface *accessibleControl(TForm2 &scene, const pictavo::WindowlessControl &control);
QAccessibleInterface *accessibleSticker(TForm2 &scene, int number);
QString nameOf(const QAccessibleInterface *interface);
// The name of the sticker that has the keyboard's focus.
QString focusedStickerName(TForm2 &scene);

} // namespace accessibilitytest
