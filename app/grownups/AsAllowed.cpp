// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grownups/AsAllowed.h"

namespace pictavo {

// Maps the three access settings onto Allowed, which actAsAllowed() then carries out.
// GalleryAccess::Gate, for example, becomes AfterTheQuestion, so the action waits in the gate for
// the right answer. A value that matches no case ends at Never, so it does nothing.
Allowed allowed(WebAccess access)
{
    switch (access) {
    case WebAccess::Open:
        return Allowed::AtOnce;
    case WebAccess::Gate:
        return Allowed::AfterTheQuestion;
    case WebAccess::Off:
        break;
    }
    return Allowed::Never;
}

Allowed allowed(PrintAccess access)
{
    switch (access) {
    case PrintAccess::On:
        return Allowed::AtOnce;
    case PrintAccess::Gate:
        return Allowed::AfterTheQuestion;
    case PrintAccess::Off:
        break;
    }
    return Allowed::Never;
}

Allowed allowed(GalleryAccess access)
{
    switch (access) {
    case GalleryAccess::On:
        return Allowed::AtOnce;
    case GalleryAccess::Gate:
        return Allowed::AfterTheQuestion;
    case GalleryAccess::Off:
        break;
    }
    return Allowed::Never;
}

void actAsAllowed(Allowed allowed, GrownUpsGate &gate, const std::function<void()> &atOnce,
                  std::function<void()> afterTheAnswer, GrownUpsGate::PressTest asksAgain)
{
    switch (allowed) {
    case Allowed::AtOnce:
        atOnce();
        break;
    case Allowed::AfterTheQuestion:
        // Returns before any answer is given. If a question is already up, the gate keeps its
        // earlier action and this one is dropped.
        gate.ask(std::move(afterTheAnswer), std::move(asksAgain));
        break;
    case Allowed::Never:
        break;
    }
}

} // namespace pictavo
