// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Esc in a field of the grown-ups' window: what was typed is taken back before the key goes on to the window,
// which closes, so that the field's leaving does not take a half-typed value.
#pragma once

#include <functional>

class QWidget;

namespace pictavo {

// `revert` puts the value in use back into `field`; it runs at each Esc pressed in the field.
void revertOnEscape(QWidget &field, std::function<void()> revert);

} // namespace pictavo
