// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object translates only once it exists, and --help is answered before it does: so the toy's
// translator is also asked directly.
#include "language/Translations.h"

#include "language/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace pictavo {

namespace {

struct Loaded
{
    const QTranslator *toy = nullptr;
    QString code;
};

Loaded &loaded()
{
    static Loaded language{nullptr, sourceLanguage()};
    return language;
}

// Qt turns the interface right to left when a translator says so for this entry; every translation file of the
// toy says it, so that the direction follows the toy's language also where Qt ships no translation.
[[maybe_unused]] constexpr const char *LayoutDirectionEntry = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

Translations::Translations(const QString &code) : m_code(code)
{
    loaded() = {nullptr, code};
    if (code == sourceLanguage())
        return;
    if (m_toy.load(QStringLiteral(":/i18n/pictavo_%1.qm").arg(code)))
        loaded().toy = &m_toy;
    // Qt's folder holds no file for some languages (Romanian): its dialogs then stay English.
    (void)m_qt.load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translations::~Translations()
{
    if (loaded().toy == &m_toy)
        loaded() = {nullptr, sourceLanguage()};
}

void Translations::install()
{
    if (!m_qt.isEmpty())
        QCoreApplication::installTranslator(&m_qt);
    // The last installed is asked first: the toy's own word for a text Qt translates too.
    if (!m_toy.isEmpty())
        QCoreApplication::installTranslator(&m_toy);
}

QString translated(const char *context, const char *source)
{
    if (const QTranslator *translator = loaded().toy) {
        const QString text = translator->translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

QString languageInUse()
{
    return loaded().code;
}

} // namespace pictavo
