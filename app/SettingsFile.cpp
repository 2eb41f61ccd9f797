// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading checks the bytes before Qt's INI reader sees them: a settings file is small UTF-8 text, and anything
// else is reported as a whole instead of being read as settings.
#include "SettingsFile.h"

#include "FolderMaking.h"
#include "SettingDefinitions.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>

namespace pictavo {

namespace {

constexpr qint64 LargestSettingsFile = 64 * 1024;
constexpr qsizetype LongestShownValue = 40;

// The text of a file, or what keeps it from being a settings file; neither for a missing file.
struct FileText
{
    std::optional<QString> text;
    QString problem;  // completes a sentence that starts with the file's name
};

FileText readText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.isDir())
        return {std::nullopt, QStringLiteral("is a folder, not a file")};
    if (!info.isFile())
        return {std::nullopt, QStringLiteral("is not a plain file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    const QByteArray bytes = file.read(LargestSettingsFile + 1);
    if (file.error() != QFile::NoError)
        return {std::nullopt, QStringLiteral("cannot be read (%1)").arg(file.errorString())};
    if (bytes.size() > LargestSettingsFile)
        return {std::nullopt, QStringLiteral("is too large to be a settings file")};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        return {std::nullopt, QStringLiteral("is not a text file")};
    return {text, {}};
}

// A value as it may be shown on a terminal or in a window: printable and short.
QString shown(const QString &value)
{
    QString printable;
    for (const QChar c : value)
        printable += c.isPrint() ? c : QChar(u'?');
    return printable.size() > LongestShownValue ? printable.left(LongestShownValue) + QChar(u'\u2026') : printable;
}

QString describe(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QString)
        return shown(value.toString());
    if (value.metaType().id() == QMetaType::QStringList)
        return shown(value.toStringList().join(QLatin1String(", ")));
    return QStringLiteral("(a value that is not text)");
}

void readGeneralGroup(const QSettings &ini, bool systemWide, SettingsFileContent &content)
{
    const auto notAccepted = [&content](const QString &key, const QVariant &value, const QString &accepted) {
        return QStringLiteral("%1: %2=%3 is not accepted (%4)").arg(content.path, key, describe(value), accepted);
    };
    for (const QString &key : ini.childKeys()) {
        const QVariant value = ini.value(key);
        const bool isText = value.metaType().id() == QMetaType::QString;
        if (key == QLatin1String("locked") && systemWide) {
            const QString text = value.toString().trimmed().toLower();
            if (isText && (text == QLatin1String("true") || text == QLatin1String("false")))
                content.locked = text == QLatin1String("true");
            else
                content.problems.push_back({content.path, {},
                                            notAccepted(key, value, QStringLiteral("true or false"))
                                                + QStringLiteral("; the file locks nothing")});
        } else if (const SettingDefinition *definition = findSetting(key)) {
            const std::optional<QString> accepted =
                isText ? definition->normalised(value.toString()) : std::nullopt;
            if (accepted)
                content.values[key] = *accepted;
            else
                content.problems.push_back({content.path, key, notAccepted(key, value, definition->accepted)});
        }
        // Other keys belong to no setting of this version; they are left alone.
    }
}

// A value as Qt's reader takes it back: plain when it is made of letters, digits and the marks of a path, else
// quoted, with its backslashes and quotes escaped, so that spaces, commas and semicolons in a folder's name stay
// part of it. (No value of the table starts with '@', which the reader would take for a value of another type.)
QString fileValue(const QString &value)
{
    const QString pathMarks = QStringLiteral("/._-+~");
    const auto plain = [&pathMarks](QChar c) { return c.isLetterOrNumber() || pathMarks.contains(c); };
    if (std::all_of(value.begin(), value.end(), plain))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString withSetting(const QString &text, const QString &key, const QString &value)
{
    const QString setting = key + QLatin1Char('=') + fileValue(value);
    if (text.trimmed().isEmpty())
        return QStringLiteral("[General]\n%1\n").arg(setting);
    QStringList lines = text.split(QLatin1Char('\n'));
    bool inGeneral = true;  // lines above the first group belong to [General]
    qsizetype generalHeader = -1;
    bool set = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGeneral = line == QLatin1String("[General]");
            if (inGeneral && generalHeader < 0)
                generalHeader = i;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGeneral || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')) || equals < 0
            || line.left(equals).trimmed() != key)
            continue;
        if (set) {
            lines.removeAt(i--);  // a later duplicate would win when read back
        } else {
            lines[i] = setting + (lines[i].endsWith(QLatin1Char('\r')) ? QStringLiteral("\r") : QString());
            set = true;
        }
    }
    if (!set)
        lines.insert(generalHeader + 1, setting);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

SettingsFileContent readSettingsFile(const QString &path, bool systemWide)
{
    SettingsFileContent content;
    content.path = path;
    const FileText file = readText(path);
    const auto wholeFile = [&content](const QString &problem) {
        content.problems.push_back({content.path, {}, content.path + QLatin1Char(' ') + problem});
    };
    if (!file.problem.isEmpty()) {
        wholeFile(file.problem + QStringLiteral("; none of its settings are used"));
        return content;
    }
    if (!file.text)
        return content;
    // Qt's reader is handed a private copy of the bytes checked above, never a file that may change meanwhile.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(file.text->toUtf8()) < 0 || !copy.flush()) {
        wholeFile(QStringLiteral("cannot be read (no room for a working copy: %1); none of its settings are used")
                      .arg(copy.errorString()));
        return content;
    }
    const QSettings ini(copy.fileName(), QSettings::IniFormat);
    if (ini.status() == QSettings::FormatError)
        wholeFile(QStringLiteral("has lines that are not settings; they are left out"));
    readGeneralGroup(ini, systemWide, content);
    return content;
}

std::optional<QString> saveSetting(const QString &path, const QString &key, const QString &value)
{
    const FileText file = readText(path);
    if (!file.problem.isEmpty())
        return QStringLiteral("%1 %2").arg(path, file.problem);
    if (const std::optional<QString> failure = makeFolder(QFileInfo(path).absolutePath()))
        return failure;
    QSaveFile save(path);
    if (!save.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written (%2)").arg(path, save.errorString());
    save.write(withSetting(file.text.value_or(QString()), key, value).toUtf8());
    if (!save.commit())
        return QStringLiteral("%1 cannot be written (%2)").arg(path, save.errorString());
    return std::nullopt;
}

} // namespace pictavo
