// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt itself notices a line without '=' only when a key of its group is first read, and says no more than that
// the file has a fault; a key in the wrong letter case or group it takes silently. A school's lock that locks
// nothing must not go unnoticed, so each such line is named here.
#include "settings/SettingsFileCheck.h"

#include "language/Translations.h"
#include "settings/IniLines.h"
#include "settings/SettingDefinitions.h"
#include "settings/ShownText.h"

#include <QRegularExpression>

namespace pictavo {

namespace {

const QString LockKey = QStringLiteral("locked");

// A key as a grown-up may mistype it: letter case, spaces, dashes and underscores do not matter.
QString bareKey(const QString &key)
{
    QString bare;
    for (const QChar c : key) {
        if (c.isLetterOrNumber())
            bare += c.toLower();
    }
    return bare;
}

// The key of this toy's files that `key` stands for, or nothing.
QString meantKey(const QString &key)
{
    const QString bare = bareKey(key);
    if (bare == LockKey)
        return LockKey;
    for (const SettingDefinition &definition : settingDefinitions()) {
        if (bareKey(definition.key) == bare)
            return definition.key;
    }
    return {};
}

// What is wrong with the line, or nothing.
QString lineProblem(const IniLine &line, const QByteArray &file, bool systemWide)
{
    const QString text = QString::fromUtf8(line.text(file));
    // Qt has no comment lines starting with '#', but they are written as comments and set nothing of ours.
    if (text.startsWith(QLatin1Char('#')))
        return {};
    switch (line.kind) {
    case IniLine::Kind::Group:
        return line.groupClosed ? QString() : translated("SettingsFile", "%1: the group has no closing ]").arg(shownText(text));
    case IniLine::Kind::Unreadable: {
        // "locked true" or "locked: true", a key and a value with something else than '=' between them.
        static const QRegularExpression keyAndValue(QStringLiteral("^([^\\s:]+)[\\s:]+(.+)$"));
        const QRegularExpressionMatch parts = keyAndValue.match(text);
        const QString meant = parts.hasMatch() ? meantKey(parts.captured(1)) : QString();
        if (!meant.isEmpty())
            return translated("SettingsFile", "%1: not a setting (no =); did you mean %2=%3?")
                .arg(shownText(text), meant, shownText(parts.captured(2)));
        return translated("SettingsFile", "%1: not a setting (no =); the line is left out").arg(shownText(text));
    }
    case IniLine::Kind::Setting:
        break;
    }
    const QString meant = meantKey(line.key);
    if (meant.isEmpty())
        return {};
    if (!line.inGeneral)
        return translated("SettingsFile", "%1 in [%2] is not read; settings belong in [General]")
            .arg(shownText(line.key), shownText(line.group));
    if (meant == LockKey && !systemWide)
        return translated("SettingsFile", "%1: only a system-wide file can lock settings").arg(shownText(line.key));
    if (line.key != meant)
        return translated("SettingsFile", "%1: not a setting; did you mean %2?").arg(shownText(line.key), meant);
    return {};
}

} // namespace

QStringList checkSettingsLines(const QString &path, const QByteArray &file, bool systemWide)
{
    QStringList problems;
    for (const IniLine &line : readIniLines(file)) {
        const QString problem = lineProblem(line, file, systemWide);
        if (!problem.isEmpty())
            problems << QStringLiteral("%1:%2: %3").arg(path).arg(line.number).arg(problem);
    }
    return problems;
}

} // namespace pictavo
