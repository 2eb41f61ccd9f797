// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop decides where an account's pictures go; the toy keeps its own in a folder of their own there.
#include "portrait/PicturesFolder.h"

#include <QStandardPaths>

namespace pictavo {

QString defaultPicturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Pictavo");
}

QString picturesFolder(const Settings &settings)
{
    return settings.picturesFolder.isEmpty() ? defaultPicturesFolder() : settings.picturesFolder;
}

} // namespace pictavo
