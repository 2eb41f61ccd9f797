// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy's own modules (its sound output, its speech): parts that load the desktop's libraries, loaded only when a
// grown-up switches on what needs them.
#pragma once

#include <QObject>
#include <QString>

namespace pictavo {

// The module's object, found beside the program (where the build puts it) or where it is installed; null with the
// loader's reason in `problem` when it cannot be loaded.
QObject *loadToyModule(const QString &fileName, QString &problem);

} // namespace pictavo
