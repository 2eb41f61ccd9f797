// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The installed module is found from the program's own folder, so that an install anywhere, or a package that
// moves the program to another folder of the same depth, still finds it.
#include "platform/ToyModule.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace pictavo {

QObject *loadToyModule(const QString &fileName, QString &problem)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    for (const QString &folder : {programFolder, programFolder + QStringLiteral("/" PICTAVO_MODULES_FROM_PROGRAM)}) {
        QPluginLoader loader(folder + QLatin1Char('/') + fileName);
        if (QObject *module = loader.instance())
            return module;
        // Where it is installed comes last: its problem is the one to tell.
        problem = loader.errorString();
    }
    return nullptr;
}

} // namespace pictavo
