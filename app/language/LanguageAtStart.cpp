// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageAtStart.h"

#include "language/Languages.h"
#include "settings/CommandLine.h"

namespace pictavo {

QString languageAtStart(const QStringList &arguments, const SettingsLocations &locations,
                        const QStringList &uiLanguages)
{
    // Only a code that findLanguage() knows goes into the map, in its shipped spelling: "pt-br" is
    // stored as "pt_BR". Otherwise the map stays empty and readOnce() gets no language option.
    std::map<QString, QString> option;
    if (const Language *given = findLanguage(languageOption(arguments)))
        option[QStringLiteral("language")] = given->code;
    return languageOfRun(SettingsStore::readOnce(locations, option).language, uiLanguages);
}

} // namespace pictavo
