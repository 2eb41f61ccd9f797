// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Follows the rules of Qt's INI reader, which differ from other INI readers: a line starting with ';' is a
// comment and so is the rest of a line from a ';' outside quotes, '#' starts no comment, a quoted value and a
// backslash carry a line on past its end, group names ignore spaces round them and "general" in any letter case
// is the [General] group, and of a key given twice the last counts.
#include "settings/IniLines.h"

#include <QStringView>

namespace pictavo {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

struct Extent
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
};

// The next line from `position` on, comment lines passed over; false at the end of the file.
bool nextLine(const QByteArray &file, qsizetype &position, Extent &line)
{
    const qsizetype size = file.size();
    bool inQuotes = false;
    line = Extent{};
    qsizetype start = position;
    while (start < size && isSpace(file[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char c = file[i++];
        if (c == '=') {
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // The next character is taken as it is; a line end so taken may be two characters.
            if (i < size) {
                const char escaped = file[i++];
                if (i < size && ((escaped == '\n' && file[i] == '\r') || (escaped == '\r' && file[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && file[i] != '\n' && file[i] != '\r')
                    ++i;
                while (i < size && isSpace(file[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    position = i;
    line.start = start;
    line.end = i;
    return i > start;
}

// Qt's escapes in keys: %XX and %UXXXX for a character, a backslash for the slash of a subkey.
QString unescapedKey(const QByteArray &raw)
{
    const QString text = QString::fromUtf8(raw);
    QString key;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == text.size() - 1) {
            key += c;
            ++i;
            continue;
        }
        const bool wide = text[i + 1] == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool isCode = false;
        const ushort code = first + digits <= text.size()
            ? QStringView(text).sliced(first, digits).toUShort(&isCode, 16)
            : 0;
        if (!isCode) {
            key += u'%';
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

} // namespace

std::vector<IniLine> readIniLines(const QByteArray &file)
{
    std::vector<IniLine> lines;
    qsizetype position = file.startsWith("\xef\xbb\xbf") ? 3 : 0;
    qsizetype counted = 0;
    int number = 1;
    bool inGeneral = true;
    QString group;
    Extent extent;
    while (nextLine(file, position, extent)) {
        number += static_cast<int>(file.mid(counted, extent.start - counted).count('\n'));
        counted = extent.start;
        IniLine line;
        line.number = number;
        line.start = extent.start;
        line.end = extent.end;
        const QByteArray text = line.text(file);
        if (text.startsWith('[')) {
            const qsizetype closing = text.indexOf(']');
            const QByteArray name = (closing < 0 ? text.mid(1) : text.mid(1, closing - 1)).trimmed();
            inGeneral = name.compare("general", Qt::CaseInsensitive) == 0;
            group = QString::fromUtf8(name);
            line.kind = IniLine::Kind::Group;
            line.groupClosed = closing >= 0;
        } else if (extent.equals >= 0) {
            qsizetype keyEnd = extent.equals;
            while (keyEnd > line.start && isBlank(file[keyEnd - 1]))
                --keyEnd;
            line.kind = IniLine::Kind::Setting;
            line.key = unescapedKey(file.mid(line.start, keyEnd - line.start));
            line.valueStart = extent.equals + 1;
            while (line.valueStart < line.end && isBlank(file[line.valueStart]))
                ++line.valueStart;
            line.valueEnd = line.end;
            while (line.valueEnd > line.valueStart && isBlank(file[line.valueEnd - 1]))
                --line.valueEnd;
        }
        line.inGeneral = inGeneral;
        line.group = group;
        lines.push_back(line);
    }
    return lines;
}

} // namespace pictavo
