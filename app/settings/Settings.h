// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of one run as a plain value, handed to the parts that need them.
#pragma once

#include "scanning/ScanMode.h"
#include "scanning/SwitchScanning.h"

#include <QString>

#include <chrono>

namespace pictavo {

// What "More games", the banner and the link do: open the site, ask the grown-ups' gate first, or nothing.
enum class WebAccess { Open, Gate, Off };

// What Ctrl+P does: open the print dialog, ask the grown-ups' gate first, or nothing.
enum class PrintAccess { On, Gate, Off };

// What Ctrl+O does: show the gallery of saved pictures, ask the grown-ups' gate first, or nothing.
enum class GalleryAccess { On, Gate, Off };

struct Settings
{
    WebAccess web = WebAccess::Open;
    PrintAccess print = PrintAccess::On;
    GalleryAccess gallery = GalleryAccess::On;
    // The folder Ctrl+S saves pictures into, as a full path; empty for Pictavo in the desktop's pictures folder.
    QString picturesFolder;
    // Write the picture down after each step and bring it back with the first undo of the next run.
    bool keepLastPicture = false;
    // A click picks a sticker up and the next click puts it down, for a child who cannot drag.
    bool clickToCarry = false;
    // Small sounds for picking up and putting down a sticker, "Clean Up" and "Change cartoon".
    bool sounds = false;
    // Each sticker's short name said aloud when it is picked up, by the desktop's speech service.
    bool speakNames = false;
    // Playing with one or two switches that send Space and Enter, and how long the highlight stays on an item
    // when it moves by itself.
    ScanMode scan = ScanMode::Off;
    std::chrono::milliseconds scanInterval = SwitchScanning::DefaultInterval;
    // The language of the toy's texts, as a shipped language's code; empty for the desktop's language. Read at
    // start only.
    QString language;

    bool operator==(const Settings &) const = default;
};

} // namespace pictavo
