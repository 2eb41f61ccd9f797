// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechDispatcherSpeaker.h"

#include <QMutexLocker>

namespace pictavo {

// Hands names from the caller's thread to the speech thread through one slot, m_next, and sends
// trouble back as a call queued to the speaker's own thread. The constructor queues the connecting
// first, so a name asked for at once waits behind it.
SpeechDispatcherSpeaker::SpeechDispatcherSpeaker(TroubleChanged troubleChanged)
    : m_troubleChanged(std::move(troubleChanged))
{
    m_thread.setObjectName(QStringLiteral("speech"));
    m_onSpeechThread.moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(&m_onSpeechThread, [this] { tell(m_connection.open()); });
}

SpeechDispatcherSpeaker::~SpeechDispatcherSpeaker()
{
    // quit() lets the running call finish, and wait() keeps the members it uses alive until then.
    m_thread.quit();
    m_thread.wait();
}

void SpeechDispatcherSpeaker::say(const QString &text, const QString &language)
{
    QMutexLocker lock(&m_mutex);
    // A full slot means a sayNewest is already queued: three names asked for before it runs make
    // one call, which says the third.
    const bool waiting = m_next.has_value();
    m_next = Words{text, language};
    if (!waiting)
        QMetaObject::invokeMethod(&m_onSpeechThread, [this] { sayNewest(); });
}

void SpeechDispatcherSpeaker::sayNewest()
{
    std::optional<Words> words;
    {
        QMutexLocker lock(&m_mutex);
        words.swap(m_next);
    }
    if (words)
        tell(m_connection.say(words->text, words->language));
}

void SpeechDispatcherSpeaker::tell(const QString &why)
{
    if (why == m_told)
        return;
    m_told = why;
    QMetaObject::invokeMethod(this, [this, why] { m_troubleChanged(why); });
}

} // namespace pictavo
