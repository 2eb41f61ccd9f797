// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file's lines as Qt's INI reader finds them: where a line ends, which group it is in, what key it
// sets and where its value lies. The writer changes a value without touching anything else, and the checks
// name the lines Qt passes over, with exactly the reader's idea of what a line is.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace pictavo {

struct IniLine
{
    enum class Kind {
        Group,     // [name]
        Setting,   // key=value
        Unreadable // neither a comment, a group nor key=value; Qt leaves it out
    };

    Kind kind = Kind::Unreadable;
    int number = 0;           // of the text line the line starts on, from 1
    qsizetype start = 0;      // the line's bytes without the spaces before it, a comment after it or its line end
    qsizetype end = 0;
    bool inGeneral = true;    // in the [General] group, which also holds the lines above the first group
    QString group;            // the group the line is in, or opens, as written between the brackets; for messages
    bool groupClosed = true;  // a group line has its closing bracket
    QString key;              // a setting's key as Qt reads it
    qsizetype valueStart = 0; // a setting's value without the spaces round it
    qsizetype valueEnd = 0;

    QByteArray text(const QByteArray &file) const { return file.mid(start, end - start); }
};

std::vector<IniLine> readIniLines(const QByteArray &file);

} // namespace pictavo
