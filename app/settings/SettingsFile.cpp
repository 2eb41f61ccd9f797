// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading checks the bytes before Qt's INI reader sees them: a settings file is small UTF-8 text, and anything
// else is reported as a whole instead of being read as settings.
#include "settings/SettingsFile.h"

#include "language/Translations.h"
#include "portrait/FolderMaking.h"
#include "settings/IniLines.h"
#include "settings/SettingDefinitions.h"
#include "settings/SettingsFileCheck.h"
#include "settings/ShownText.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <algorithm>

namespace pictavo {

namespace {

constexpr qint64 LargestSettingsFile = 64 * 1024;

// The bytes of a file, checked to be UTF-8 text, or what keeps it from being a settings file; neither for a
// missing file.
struct FileText
{
    std::optional<QByteArray> bytes;
    QString problem;  // completes a sentence that starts with the file's name
};

FileText readText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.isDir())
        return {std::nullopt, translated("SettingsFile", "is a folder, not a file")};
    if (!info.isFile())
        return {std::nullopt, translated("SettingsFile", "is not a plain file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, translated("SettingsFile", "cannot be read (%1)").arg(file.errorString())};
    const QByteArray bytes = file.read(LargestSettingsFile + 1);
    if (file.error() != QFile::NoError)
        return {std::nullopt, translated("SettingsFile", "cannot be read (%1)").arg(file.errorString())};
    if (bytes.size() > LargestSettingsFile)
        return {std::nullopt, translated("SettingsFile", "is too large to be a settings file")};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        return {std::nullopt, translated("SettingsFile", "is not a text file")};
    return {bytes, {}};
}

QString describe(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QString)
        return shownText(value.toString());
    if (value.metaType().id() == QMetaType::QStringList)
        return shownText(value.toStringList().join(QLatin1String(", ")));
    return translated("SettingsFile", "(a value that is not text)");
}

void readGeneralGroup(const QSettings &ini, bool systemWide, SettingsFileContent &content)
{
    const auto notAccepted = [&content](const QString &key, const QVariant &value, const QString &accepted) {
        return translated("SettingsFile", "%1: %2=%3 is not accepted (%4)").arg(content.path, key, describe(value), accepted);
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
                                            translated("SettingsFile", "%1; the file locks nothing")
                                                .arg(notAccepted(key, value,
                                                                 translated("SettingsFile", "true or false")))});
        } else if (const SettingDefinition *definition = findSetting(key)) {
            const std::optional<QString> accepted =
                isText ? definition->normalised(value.toString()) : std::nullopt;
            if (accepted)
                content.values[key] = *accepted;
            else
                content.problems.push_back({content.path, key, notAccepted(key, value, definition->accepted())});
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

// The line ends the file already uses, for a line added to it.
QByteArray lineEndOf(const QByteArray &file)
{
    return file.contains("\r\n") ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
}

// Where a key missing from the file is added: under the first [General] line, else above the first line of the
// file that is not a comment (lines above every group are in [General]), else at the end.
qsizetype placeForNewKey(const QByteArray &file, const std::vector<IniLine> &lines)
{
    const auto header = std::find_if(lines.begin(), lines.end(), [](const IniLine &line) {
        return line.kind == IniLine::Kind::Group && line.inGeneral;
    });
    if (header != lines.end()) {
        const qsizetype lineEnd = file.indexOf('\n', header->end);
        return lineEnd < 0 ? file.size() : lineEnd + 1;
    }
    if (lines.empty())
        return file.size();
    qsizetype lineStart = lines.front().start;
    while (lineStart > 0 && (file[lineStart - 1] == ' ' || file[lineStart - 1] == '\t'))
        --lineStart;
    return lineStart;
}

QByteArray withSetting(const QByteArray &file, const QString &key, const QString &value)
{
    const QByteArray written = fileValue(value).toUtf8();
    const QByteArray setting = key.toUtf8() + '=' + written;
    if (file.trimmed().isEmpty())
        return "[General]\n" + setting + '\n';
    const std::vector<IniLine> lines = readIniLines(file);
    // Of a key given twice the reader takes the last, so that is the one to change.
    const auto last = std::find_if(lines.rbegin(), lines.rend(), [&key](const IniLine &line) {
        return line.kind == IniLine::Kind::Setting && line.inGeneral && line.key == key;
    });
    if (last != lines.rend())
        return QByteArray(file).replace(last->valueStart, last->valueEnd - last->valueStart, written);
    const qsizetype place = placeForNewKey(file, lines);
    const QByteArray lineEnd = lineEndOf(file);
    QByteArray added = setting + lineEnd;
    if (place == file.size() && !file.endsWith('\n'))
        added.prepend(lineEnd);
    return QByteArray(file).insert(place, added);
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
        wholeFile(translated("SettingsFile", "%1; none of its settings are used").arg(file.problem));
        return content;
    }
    if (!file.bytes)
        return content;
    // Qt's reader is handed a private copy of the bytes checked above, never a file that may change meanwhile.
    QTemporaryFile copy;
    if (!copy.open() || copy.write(*file.bytes) < 0 || !copy.flush()) {
        wholeFile(translated("SettingsFile", "cannot be read (no room for a working copy: %1); none of its settings are used")
                      .arg(copy.errorString()));
        return content;
    }
    for (const QString &problem : checkSettingsLines(path, *file.bytes, systemWide))
        content.problems.push_back({content.path, {}, problem});
    const QSettings ini(copy.fileName(), QSettings::IniFormat);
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
        return translated("SettingsFile", "%1 cannot be written (%2)").arg(path, save.errorString());
    save.write(withSetting(file.bytes.value_or(QByteArray()), key, value));
    if (!save.commit())
        return translated("SettingsFile", "%1 cannot be written (%2)").arg(path, save.errorString());
    return std::nullopt;
}

} // namespace pictavo
