// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What every command-line tool of the project says and does the same way: its exit statuses, its error lines,
// writing its one output file, and drawing without a screen.
#pragma once

#include <QByteArray>
#include <QString>

namespace pictavo::tools {

// Exit statuses shared by the tools, so that scripts and the build can tell a broken input from a typing mistake.
enum ExitStatus : int {
    Succeeded = 0,
    InputAtFault = 1,  // a file could not be read, was broken, or could not be written
    BadUsage = 2,      // the command line itself is wrong
};

class CommandLineTool
{
public:
    explicit CommandLineTool(QString name);

    // Prints "NAME: SUBJECT: PROBLEM" and returns InputAtFault.
    int fail(const QString &subject, const QString &problem) const;
    // Prints "NAME: MESSAGE" and a pointer to --help, and returns BadUsage.
    int usageError(const QString &message) const;
    // Writes the whole file or nothing (an existing file stays as it was), returning Succeeded, or saying why not
    // and returning InputAtFault.
    int writeFile(const QString &path, const QByteArray &bytes) const;

private:
    QString m_name;
};

// The tools draw with Qt but never show a window: they choose the offscreen platform, unless the caller chose one.
// Call before the application object exists.
void drawWithoutAScreen();

} // namespace pictavo::tools
