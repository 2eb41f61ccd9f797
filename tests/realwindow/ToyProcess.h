// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The built program started as a person starts it, in an account of its own with a recording stand-in for the
// desktop's URL opener first on PATH, and the X tools that drive and look at its window.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace realwindow {

// Runs a command to its end; warns with its error output when it fails.
QByteArray run(const QString &program, const QStringList &arguments);
QByteArray xdotool(const QStringList &arguments);
// The window's contents as the X server holds them.
QImage screenshotOf(const QString &window);

class ToyProcess
{
public:
    ToyProcess();
    ~ToyProcess();
    ToyProcess(const ToyProcess &) = delete;
    ToyProcess &operator=(const ToyProcess &) = delete;

    // Starts the program and waits for its main window and the first scene; false when either never came.
    bool start(const QStringList &arguments = {}, const QProcessEnvironment &extra = {});
    QProcess &process() { return m_program; }
    const QString &window() const { return m_window; }

    QImage screenshot() const { return screenshotOf(m_window); }
    void hover(QPoint at) const;
    void click(QPoint at, int button = 1) const;
    void doubleClick(QPoint at) const;
    // Brings the window to the keyboard and presses a key there, as xdotool names it: "ctrl+s".
    void pressKey(const QString &key) const;
    // The scene below the toolbar, with the pointer moved aside onto the banner.
    QImage scene() const;
    // Presses `button` at `from`, moves to `to` in small steps as a hand does, and releases it there.
    void drag(QPoint from, QPoint to, int button = 1) const;
    // The pages the toy asked the desktop to open, one line each.
    QByteArray openedLog() const;
    // A path in the toy's own account: "config/Pictavo/pictavo.conf", "data/Pictavo/last-picture".
    QString accountPath(const QString &relative) const;

private:
    QTemporaryDir m_fakeDesktop;
    QProcess m_program;
    QString m_window;
};

} // namespace realwindow
