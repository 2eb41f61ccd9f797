// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Says names through speech-dispatcher from a thread of its own, so that a slow or absent server never holds up the
// window; of names asked for faster than they reach the server, only the newest is said.
#pragma once

#include "SpeechDispatcherConnection.h"
#include "speech/Speaker.h"

#include <QMutex>
#include <QObject>
#include <QThread>

#include <optional>

namespace pictavo {

class SpeechDispatcherSpeaker final : public QObject, public Speaker
{
    Q_OBJECT

public:
    // Starts connecting at once, in the background.
    explicit SpeechDispatcherSpeaker(TroubleChanged troubleChanged);
    ~SpeechDispatcherSpeaker() override;

    void say(const QString &text, const QString &language) override;

private:
    struct Words
    {
        QString text;
        QString language;
    };

    // On the speech thread.
    void sayNewest();
    void tell(const QString &why);

    TroubleChanged m_troubleChanged;
    SpeechDispatcherConnection m_connection;  // used on the speech thread only
    QThread m_thread;
    QObject m_onSpeechThread;  // what runs work there
    QString m_told;  // on the speech thread: the trouble last told
    QMutex m_mutex;
    std::optional<Words> m_next;  // guarded by m_mutex
};

} // namespace pictavo
