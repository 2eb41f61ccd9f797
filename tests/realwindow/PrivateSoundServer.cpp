// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Its home and runtime folders are its own too, so that it neither finds nor disturbs the sound server of whoever
// runs the tests.
#include "PrivateSoundServer.h"

#include <QFile>
#include <QTest>

namespace realwindow {

// Starts the server without waiting for it to answer; waitUntilReady() has to return true before a
// client relies on the address.
PrivateSoundServer::PrivateSoundServer()
{
    const QString socket = m_folder.filePath(QStringLiteral("socket"));
    QFile script(m_folder.filePath(QStringLiteral("default.pa")));
    if (!script.open(QIODevice::WriteOnly))
        qFatal("cannot write the sound server's script");
    // Anonymous access lets clients in that run with another home folder and so share no
    // authentication cookie with this server.
    script.write("load-module module-null-sink sink_name=toy rate=44100 channels=2\n"
                 "load-module module-native-protocol-unix auth-anonymous=1 socket=" + socket.toUtf8() + "\n"
                 "set-default-sink toy\n");
    // Flushes the script to disk before the server reads it.
    script.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -n leaves out the default startup script, and without daemonizing the server stays the child
    // process that the destructor terminates.
    m_server.start(QStringLiteral("pulseaudio"), {"-n", "--daemonize=no", "--exit-idle-time=-1", "--system=false",
                                                  "--disallow-exit", "-F", script.fileName()});
    m_address = QStringLiteral("unix:") + socket;
}

PrivateSoundServer::~PrivateSoundServer()
{
    m_server.terminate();
    m_server.waitForFinished(10000);
}

bool PrivateSoundServer::waitUntilReady() const
{
    // Up to 100 tries with 100 ms after each; a pactl that cannot start or hangs counts as a
    // failed try.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QProcess info;
        info.start(QStringLiteral("pactl"), {"-s", m_address, "info"});
        if (info.waitForFinished(5000) && info.exitCode() == 0)
            return true;
        QTest::qWait(100);
    }
    return false;
}

} // namespace realwindow
