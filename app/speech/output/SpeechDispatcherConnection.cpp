// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Our messages have the "text" priority: another program's messages of higher priority (a screen reader's, a
// notification daemon's) go first and are never cancelled by ours, and ours cancel only our own.
#include "SpeechDispatcherConnection.h"

#include <QCoreApplication>
#include <QLocale>

#include <csignal>
#include <cstdlib>

namespace pictavo {

namespace {

QString inToysLanguage(const char *text)
{
    return QCoreApplication::translate("pictavo::ToySpeech", text);
}

// The client library's first sentence says what failed; the rest retells its attempt to start the service.
QString firstSentence(const char *error)
{
    QString text = QString::fromLocal8Bit(error).trimmed().section(QLatin1String(". "), 0, 0);
    if (text.startsWith(QLatin1String("Error: ")))
        text.remove(0, 7);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString primaryLanguage(const QString &tag)
{
    return tag.section(QLatin1Char('-'), 0, 0).toLower();
}

} // namespace

SpeechDispatcherConnection::~SpeechDispatcherConnection()
{
    close();
}

QString SpeechDispatcherConnection::open()
{
    if (m_connection)
        return {};
    // A server that goes away leaves a socket whose next write would end the toy with SIGPIPE; the write is
    // better told it failed.
    std::signal(SIGPIPE, SIG_IGN);
    char *error = nullptr;
    m_connection = spd_open2("pictavo", "names", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (!m_connection) {
        const QString reason = error ? firstSentence(error) : QString();
        std::free(error);
        return inToysLanguage(QT_TRANSLATE_NOOP("pictavo::ToySpeech", "the speech service cannot be reached (%1)."))
            .arg(reason);
    }
    m_language.clear();
    // A synthesizer may list a thousand voices, which takes it seconds: asked once here, not on a child's pick-up.
    m_voiceLanguages.clear();
    if (SPDVoice **voices = spd_list_synthesis_voices(m_connection)) {
        for (SPDVoice **voice = voices; *voice; ++voice) {
            if ((*voice)->language)
                m_voiceLanguages.insert(primaryLanguage(QString::fromUtf8((*voice)->language)));
        }
        free_spd_voices(voices);
    }
    return {};
}

QString SpeechDispatcherConnection::say(const QString &text, const QString &language)
{
    if (const QString problem = open(); !problem.isEmpty())
        return problem;
    if (const QString problem = useLanguage(language); !problem.isEmpty())
        return problem;
    if (spd_cancel(m_connection) != 0 || spd_say(m_connection, SPD_TEXT, text.toUtf8().constData()) < 0) {
        close();
        return inToysLanguage(QT_TRANSLATE_NOOP("pictavo::ToySpeech", "the speech service stopped answering."));
    }
    return {};
}

QString SpeechDispatcherConnection::useLanguage(const QString &language)
{
    if (language == m_language)
        return m_languageProblem;
    if (spd_set_language(m_connection, language.toUtf8().constData()) != 0) {
        close();
        return inToysLanguage(QT_TRANSLATE_NOOP("pictavo::ToySpeech", "the speech service stopped answering."));
    }
    m_language = language;
    m_languageProblem = voiceProblem(language);
    return m_languageProblem;
}

QString SpeechDispatcherConnection::voiceProblem(const QString &language) const
{
    // A synthesizer that lists no voices is given the benefit of the doubt.
    if (m_voiceLanguages.isEmpty() || m_voiceLanguages.contains(primaryLanguage(language)))
        return {};
    return inToysLanguage(QT_TRANSLATE_NOOP("pictavo::ToySpeech", "no voice on this computer speaks %1."))
        .arg(QLocale::languageToString(QLocale(language).language()));
}

void SpeechDispatcherConnection::close()
{
    if (m_connection)
        spd_close(m_connection);
    m_connection = nullptr;
}

} // namespace pictavo
