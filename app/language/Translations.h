// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The translations of one language: the toy's own texts, built into the program, and Qt's (the print dialog, the
// buttons of a message box, the context menus), from Qt's translations folder where Qt ships the language.
#pragma once

#include <QString>
#include <QTranslator>

namespace pictavo {

class Translations final
{
public:
    // Loads them for a shipped language's code; English, the toy's own language, loads nothing. From then on
    // translated() speaks the language, also before the application object exists.
    explicit Translations(const QString &code);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Hands them to the application object, for every tr() of the widgets and Qt's own texts; the layout
    // direction follows the language (right to left for Arabic).
    void install();

    const QString &code() const { return m_code; }

private:
    QString m_code;
    QTranslator m_toy;
    QTranslator m_qt;
};

// The code of the language loaded last, English before any.
QString languageInUse();

// A text of the toy in the language loaded, or the source when there is none. Used where the application object
// may not exist yet (the command line, the table of settings); elsewhere tr() is the same.
QString translated(const char *context, const char *source);

} // namespace pictavo
