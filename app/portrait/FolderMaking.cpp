// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The usual obstacle is a file where a folder should be; naming that file tells a grown-up what to move.
#include "portrait/FolderMaking.h"

#include "language/Translations.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace pictavo {

std::optional<QString> makeFolder(const QString &folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), error);
    if (!error && QFileInfo(folder).isDir())
        return std::nullopt;
    QFileInfo part(folder);
    while (!part.exists() && !part.isRoot())
        part = QFileInfo(part.absolutePath());
    if (part.exists() && !part.isDir())
        return translated("Folders", "the folder %1 cannot be made, because %2 is a file").arg(folder, part.filePath());
    return translated("Folders", "the folder %1 cannot be made (%2)").arg(folder, QString::fromStdString(error.message()));
}

} // namespace pictavo
