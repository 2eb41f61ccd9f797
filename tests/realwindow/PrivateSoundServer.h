// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A PulseAudio server in a folder of its own, reached only through its own socket, with one null output named "toy".
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace realwindow {

class PrivateSoundServer
{
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    bool waitUntilReady() const;
    // As PULSE_SERVER wants it: "unix:/path".
    const QString &address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_address;
};

} // namespace realwindow
