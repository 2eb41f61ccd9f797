// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Everything speech-dispatcher reads or writes lies in the test's folder: its configuration and that of its one
// output module, its socket, pid file and logs; neither the machine's nor the account's configuration takes part.
// The output module is speech-dispatcher's generic one, which runs a shell command per message.
#include "PrivateSpeechServer.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTest>

namespace realwindow {

namespace {

const QString ModuleName = QStringLiteral("written-down");

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The module substitutes the message for $DATA as it stands, only turning each ' into '\'', so the message is safe
// between single quotes, and printf's first argument keeps a % or a backslash in it from being read as a format.
// The configuration's reader takes \' and \\ for ' and \ inside a quoted value.
QByteArray moduleConfiguration(const QStringList &languages, const QString &saidFile)
{
    if (saidFile.contains(QLatin1Char('\'')) || saidFile.contains(QLatin1Char('\\')) ||
        saidFile.contains(QLatin1Char('"')))
        qFatal("the speech server's folder %s needs a plainer name", qPrintable(saidFile));
    QByteArray configuration =
        "GenericExecuteSynth \"printf \\'%s\\\\t%s\\\\n\\' \\'$LANGUAGE\\' \\'$DATA\\' >> \\'" + saidFile.toUtf8() +
        "\\' && sleep 1\"\n";
    for (const QString &language : languages) {
        const QByteArray code = language.toUtf8();
        // The language's name is what $LANGUAGE becomes; without a character set the module would recode the
        // message to Latin-1.
        configuration += "GenericLanguage \"" + code + "\" \"" + code + "\" \"utf-8\"\n";
        configuration += "AddVoice \"" + code + "\" \"FEMALE1\" \"written-down-" + code + "\"\n";
    }
    return configuration;
}

} // namespace

PrivateSpeechServer::PrivateSpeechServer(const QStringList &languages)
{
    // Not started without them, waitUntilReady() then says so.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (program.isEmpty()) {
        qWarning("speech-dispatcher is not installed: make test installs it (scripts/install-deps --tests)");
        return;
    }
    if (!m_sound.waitUntilReady()) {
        qWarning("the speech server's sound server never answered");
        return;
    }
    const QString socket = m_folder.filePath(QStringLiteral("speechd.sock"));
    const QString log = m_folder.filePath(QStringLiteral("log"));
    const QString module = m_folder.filePath(ModuleName + QStringLiteral(".conf"));
    if (!m_folder.isValid() || !QDir(m_folder.path()).mkpath(log))
        qFatal("cannot make the speech server's folder");
    writeFile(module, moduleConfiguration(languages, m_folder.filePath(QStringLiteral("said.txt"))));
    writeFile(m_folder.filePath(QStringLiteral("speechd.conf")),
              "CommunicationMethod \"unix_socket\"\n"
              "SocketPath \"" + socket.toUtf8() + "\"\n"
              "Timeout 0\n"
              "LogLevel 3\n"
              "LogDir \"" + log.toUtf8() + "\"\n"
              "AudioOutputMethod \"pulse\"\n"
              "AddModule \"" + ModuleName.toUtf8() + "\" \"sd_generic\" \"" + module.toUtf8() + "\"\n"
              "DefaultModule \"" + ModuleName.toUtf8() + "\"\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    environment.insert(QStringLiteral("PULSE_SERVER"), m_sound.address());
    m_server.setProcessEnvironment(environment);
    // It announces itself on its error output at each start; kept with its logs, shown when it fails.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    m_server.setStandardOutputFile(m_folder.filePath(QStringLiteral("log/output")));
    m_server.start(program,
                   {"--run-single", "--config-dir", m_folder.path(), "--pid-file",
                    m_folder.filePath(QStringLiteral("speechd.pid"))});
    m_address = QStringLiteral("unix_socket:") + socket;
}

PrivateSpeechServer::~PrivateSpeechServer()
{
    m_server.terminate();
    m_server.waitForFinished(10000);
}

bool PrivateSpeechServer::waitUntilReady() const
{
    const QString socket = m_address.mid(m_address.indexOf(QLatin1Char(':')) + 1);
    // The socket appears once the output module has started.
    const bool ready = m_server.state() != QProcess::NotRunning && QTest::qWaitFor([&] {
        if (m_server.state() == QProcess::NotRunning)
            return true;
        QLocalSocket probe;
        probe.connectToServer(socket);
        return probe.waitForConnected(1000);
    }, 20000) && m_server.state() == QProcess::Running;
    if (!ready) {
        for (const QString &name : {QStringLiteral("output"), QStringLiteral("speech-dispatcher.log"),
                                    ModuleName + QStringLiteral(".log")}) {
            QFile file(m_folder.filePath(QStringLiteral("log/") + name));
            if (file.open(QIODevice::ReadOnly))
                qWarning("speech-dispatcher's %s:\n%s", qPrintable(name), file.readAll().constData());
        }
    }
    return ready;
}

QStringList PrivateSpeechServer::said() const
{
    QFile file(m_folder.filePath(QStringLiteral("said.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace realwindow
