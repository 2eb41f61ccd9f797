// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The languages the toy speaks, and which of them a run uses: the one a grown-up set, else the desktop's.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace pictavo {

struct Language
{
    QString code;     // as the setting and the translation files spell it: "pt_BR"
    QString ownName;  // as its speakers write it, for the settings window: "Português (Brasil)"
};

// English first: the toy's texts are written in English, which needs no translation.
const std::vector<Language> &shippedLanguages();
const QString &sourceLanguage();

// The shipped language a code names, whatever its letter case and with '-' or '_': "pt-br" is pt_BR.
const Language *findLanguage(const QString &code);

// The first of the desktop's languages, the most wanted first ("de-AT", "de", "en-US" as QLocale::uiLanguages
// gives them), that the toy speaks: the exact one, else the same language of another country ("fr-CA" is
// French, "pt-PT" Brazilian Portuguese); English when it speaks none of them.
QString desktopLanguage(const QStringList &uiLanguages);

// The language of a run: the setting's code, or the desktop's when the setting is empty.
QString languageOfRun(const QString &setting, const QStringList &uiLanguages);

} // namespace pictavo
