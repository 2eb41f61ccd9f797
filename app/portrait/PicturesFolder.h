// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The folder Ctrl+S saves pictures into.
#pragma once

#include "settings/Settings.h"

#include <QString>

namespace pictavo {

// Pictavo in the desktop's pictures folder: ~/Pictures/Pictavo, or where the account's user-dirs.dirs puts it.
QString defaultPicturesFolder();
// The settings' folder, or the default one when they name none.
QString picturesFolder(const Settings &settings);

} // namespace pictavo
