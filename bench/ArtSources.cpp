// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the catalogue the artwork compiler builds from: key in the first column, '+'-joined sources in the fourth.
#include "ArtSources.h"

#include <QFile>
#include <QTextStream>

QStringList artSources(const QString &key)
{
    constexpr int KeyColumn = 0;
    constexpr int SourceColumn = 3;
    QFile catalogue(QStringLiteral(PICTAVO_ASSETS_DIR "/catalogue.tsv"));
    if (!catalogue.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream lines(&catalogue);
    while (!lines.atEnd()) {
        const QStringList fields = lines.readLine().split(QLatin1Char('\t'));
        if (fields.size() <= SourceColumn || fields[KeyColumn] != key)
            continue;
        QStringList paths;
        for (const QString &source : fields[SourceColumn].split(QLatin1Char('+')))
            paths.append(QStringLiteral(PICTAVO_ASSETS_DIR "/art/") + source);
        return paths;
    }
    return {};
}
