// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What says the stickers' names: the desktop's speech service, or in the tests a speaker that only notes what it
// was asked to say.
#pragma once

#include <QString>

#include <functional>

namespace pictavo {

class Speaker
{
public:
    // Told, on the thread that made the speaker, why names cannot be heard, or an empty text once they can.
    using TroubleChanged = std::function<void(const QString &why)>;

    virtual ~Speaker() = default;
    // Says the text in the language (a tag such as "en" or "pt-BR") in place of whatever this speaker is still
    // saying or about to say; other programs' speech is left alone. Returns at once.
    virtual void say(const QString &text, const QString &language) = 0;
};

} // namespace pictavo
