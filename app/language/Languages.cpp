// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Languages.h"

namespace pictavo {

namespace {

// Letter case is kept, so callers must compare without it: " pt-br " becomes "pt_br".
QString normalisedCode(QString code)
{
    return code.replace(QLatin1Char('-'), QLatin1Char('_')).trimmed();
}

} // namespace

const std::vector<Language> &shippedLanguages()
{
    // Built on the first call and constant afterwards, so the pointers and references into it that
    // the functions below hand out stay valid.
    static const std::vector<Language> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ro"), QStringLiteral("Română")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
    };
    return languages;
}

const QString &sourceLanguage()
{
    return shippedLanguages().front().code;
}

const Language *findLanguage(const QString &code)
{
    const QString wanted = normalisedCode(code);
    for (const Language &language : shippedLanguages()) {
        // The whole code must match: "de_AT" does not find "de", and an empty code finds nothing.
        if (language.code.compare(wanted, Qt::CaseInsensitive) == 0)
            return &language;
    }
    return nullptr;
}

QString desktopLanguage(const QStringList &uiLanguages)
{
    for (const QString &uiLanguage : uiLanguages) {
        if (const Language *exact = findLanguage(uiLanguage))
            return exact->code;
        // The base language is tried before the next entry is looked at, so the desktop's order
        // wins over an exact match further down: "fr-CA", "de" gives "fr", not "de".
        const QString base = normalisedCode(uiLanguage).section(QLatin1Char('_'), 0, 0);
        for (const Language &language : shippedLanguages()) {
            if (language.code.section(QLatin1Char('_'), 0, 0).compare(base, Qt::CaseInsensitive) == 0)
                return language.code;
        }
    }
    return sourceLanguage();
}

QString languageOfRun(const QString &setting, const QStringList &uiLanguages)
{
    // A setting that names no shipped language is treated like an empty one: the desktop decides.
    if (const Language *set = findLanguage(setting))
        return set->code;
    return desktopLanguage(uiLanguages);
}

} // namespace pictavo
