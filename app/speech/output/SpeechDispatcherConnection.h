// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The toy's one connection to speech-dispatcher, the desktop's speech service. Every call waits for the server's
// answer, so it lives on a thread of its own.
#pragma once

#include <QSet>
#include <QString>

#include <libspeechd.h>

namespace pictavo {

class SpeechDispatcherConnection final
{
public:
    SpeechDispatcherConnection() = default;
    ~SpeechDispatcherConnection();
    SpeechDispatcherConnection(const SpeechDispatcherConnection &) = delete;
    SpeechDispatcherConnection &operator=(const SpeechDispatcherConnection &) = delete;

    // Connects, starting the service as a desktop does when it is not running (or where SPEECHD_ADDRESS says),
    // and learns which languages its voices speak; why names cannot be heard, or empty.
    QString open();
    // Says the text in the language, cancelling first what this connection still says or has queued (never what
    // others do); why it cannot be heard, or empty. Connects again first after a failure.
    QString say(const QString &text, const QString &language);

private:
    QString useLanguage(const QString &language);
    QString voiceProblem(const QString &language) const;
    void close();

    SPDConnection *m_connection = nullptr;
    // The languages the voices speak, by their first part ("pt" of "pt-BR"); empty when the voices are not listed.
    QSet<QString> m_voiceLanguages;
    QString m_language;            // set on the connection
    QString m_languageProblem;     // no voice speaks it
};

} // namespace pictavo
