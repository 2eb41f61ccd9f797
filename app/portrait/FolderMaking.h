// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes a folder, with the folders above it, for a file the toy is about to write.
#pragma once

#include <QString>

#include <optional>

namespace pictavo {

// Nothing when the folder exists or could be made; else why not, as the end of a sentence: "the folder
// /home/sam/Pictures/Pictavo cannot be made, because /home/sam/Pictures is a file".
std::optional<QString> makeFolder(const QString &folder);

} // namespace pictavo
