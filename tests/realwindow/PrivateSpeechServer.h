// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A speech-dispatcher of the test's own, whose one voice writes down what it is given instead of speaking it.
#pragma once

#include "PrivateSoundServer.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace realwindow {

class PrivateSpeechServer
{
public:
    // Voices for the languages given ("en", "de") and no other.
    explicit PrivateSpeechServer(const QStringList &languages);
    ~PrivateSpeechServer();
    PrivateSpeechServer(const PrivateSpeechServer &) = delete;
    PrivateSpeechServer &operator=(const PrivateSpeechServer &) = delete;

    // True once clients can connect; otherwise it warns with the server's own log.
    bool waitUntilReady() const;
    // As SPEECHD_ADDRESS wants it: "unix_socket:/path".
    const QString &address() const { return m_address; }
    // Each message said so far, in order, as "LANGUAGE<tab>TEXT"; a voice writes its line as it starts speaking
    // and then takes about a second, as a real one would. The module says a long message a sentence at a time, so
    // one of several sentences may come as several lines.
    QStringList said() const;

private:
    QTemporaryDir m_folder;
    // speech-dispatcher opens a sound output as it starts, though this voice plays nothing.
    PrivateSoundServer m_sound;
    QProcess m_server;
    QString m_address;
};

} // namespace realwindow
