// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a run, decided first of all so that --help and every message speak it.
#pragma once

#include "settings/SettingsStore.h"

#include <QString>
#include <QStringList>

namespace pictavo {

// --language's code, else the settings files' (a locked system-wide file's before the option), else the first of
// the desktop's languages (QLocale::uiLanguages) that the toy speaks, else English. A code the toy does not
// speak is passed over here and reported by the command line's and the files' checks.
QString languageAtStart(const QStringList &arguments, const SettingsLocations &locations,
                        const QStringList &uiLanguages);

} // namespace pictavo
