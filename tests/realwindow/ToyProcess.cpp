// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// No browser ever starts: xdg-open and BROWSER both name a script that only writes down what it was given. The
// program's configuration and data folders are the test's own.
#include "ToyProcess.h"

#include <QFile>
#include <QTest>

namespace realwindow {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAllStandardError().constData());
    return process.readAllStandardOutput().trimmed();
}

QByteArray xdotool(const QStringList &arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

QImage screenshotOf(const QString &window)
{
    return QImage::fromData(run(QStringLiteral("import"), {"-window", window, "png:-"}), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

ToyProcess::ToyProcess()
{
    m_program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

ToyProcess::~ToyProcess()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.terminate();
        m_program.waitForFinished(10000);
    }
}

bool ToyProcess::start(const QStringList &arguments, const QProcessEnvironment &extra)
{
    const QString log = m_fakeDesktop.filePath(QStringLiteral("opened.log"));
    const QString opener = m_fakeDesktop.filePath(QStringLiteral("xdg-open"));
    QFile script(opener);
    if (!m_fakeDesktop.isValid() || !script.open(QIODevice::WriteOnly))
        return false;
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\n").arg(log).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), m_fakeDesktop.path() + QLatin1Char(':') + environment.value("PATH"));
    environment.insert(QStringLiteral("BROWSER"), opener);
    // Settings and kept files of an account of its own, never those of whoever runs the tests.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_fakeDesktop.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_fakeDesktop.filePath(QStringLiteral("xdg")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_fakeDesktop.filePath(QStringLiteral("data")));
    // Given folders win over the run's own: a second toy can share an account with the first.
    for (const QString &key : extra.keys())
        environment.insert(key, extra.value(key));
    m_program.setProcessEnvironment(environment);
    m_program.start(QStringLiteral(PICTAVO_PROGRAM), arguments);
    if (!m_program.waitForStarted())
        return false;
    const QString pid = QString::number(m_program.processId());
    m_window = QString::fromLatin1(
        xdotool({"search", "--sync", "--all", "--onlyvisible", "--pid", pid, "--name", "^Mimbaloo - "}).split('\n').first());
    if (m_window.isEmpty())
        return false;
    // The scene appears on the first tick; the figure's dark frame shows when it is drawn.
    QImage shot;
    return QTest::qWaitFor([&] {
        shot = screenshot();
        return !shot.isNull() && qGray(shot.pixel(shot.width() * 190 / 829, shot.height() * 300 / 578)) < 80;
    }, 30000);
}

void ToyProcess::hover(QPoint at) const
{
    xdotool({"mousemove", "--window", m_window, QString::number(at.x()), QString::number(at.y())});
}

void ToyProcess::click(QPoint at, int button) const
{
    hover(at);
    xdotool({"click", QString::number(button)});
}

void ToyProcess::pressKey(const QString &key) const
{
    xdotool({"windowfocus", "--sync", m_window});
    xdotool({"key", key});
}

QImage ToyProcess::scene() const
{
    constexpr int ToolbarHeight = 85;
    hover(QPoint(740, 20));
    const QImage shot = screenshot();
    return shot.copy(0, ToolbarHeight, shot.width(), shot.height() - ToolbarHeight);
}

void ToyProcess::drag(QPoint from, QPoint to, int button) const
{
    const QString name = QString::number(button);
    hover(from);
    xdotool({"mousedown", name});
    for (int step = 1; step <= 10; ++step)
        hover(from + (to - from) * step / 10);
    xdotool({"mouseup", name});
}

void ToyProcess::doubleClick(QPoint at) const
{
    hover(at);
    xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

QString ToyProcess::accountPath(const QString &relative) const
{
    return m_fakeDesktop.filePath(relative);
}

QByteArray ToyProcess::openedLog() const
{
    QFile log(m_fakeDesktop.filePath(QStringLiteral("opened.log")));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace realwindow
