// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule of the three-way settings, web (open, gate, off), print and gallery (on, gate, off): what a control asks
// for happens at once, after the grown-ups' question, or not at all, silently.
#pragma once

#include "grownups/GrownUpsGate.h"
#include "settings/Settings.h"

#include <functional>

namespace pictavo {

enum class Allowed { AtOnce, AfterTheQuestion, Never };

Allowed allowed(WebAccess access);
Allowed allowed(PrintAccess access);
Allowed allowed(GalleryAccess access);

// Runs `atOnce` when allowed at once, or asks the question and runs `afterTheAnswer` on the right answer.
void actAsAllowed(Allowed allowed, GrownUpsGate &gate, const std::function<void()> &atOnce,
                  std::function<void()> afterTheAnswer, GrownUpsGate::PressTest asksAgain = {});

} // namespace pictavo
