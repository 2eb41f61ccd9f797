// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a tab-separated table into rows and checks its shape, so the tables built on it only check meaning.
#include "TsvTable.h"

#include "ArtworkError.h"

#include <QFile>

namespace pictavo::artwork {

// Loads a tab-separated table in one pass: the first line that is neither blank nor a comment
// becomes the header, and each later one a row of equal width. read() only fetches the text and
// leaves the rest to parse(), which fills the column index that field() later uses to turn a name
// into a position.
TsvTable TsvTable::read(const QString &path, const QStringList &requiredColumns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ArtworkError(path, QStringLiteral("cannot be read: ") + file.errorString());
    return parse(QString::fromUtf8(file.readAll()), path, requiredColumns);
}

TsvTable TsvTable::parse(const QString &text, const QString &fileName, const QStringList &requiredColumns)
{
    TsvTable table;
    // Set before the loop, because fail() puts it into its errors.
    table.m_fileName = fileName;
    qsizetype columnCount = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        const Row row{int(i + 1), line.split(QLatin1Char('\t'))};
        // Zero means no header yet; split() gives at least one field, so the header leaves it
        // above zero.
        if (columnCount == 0) {
            columnCount = row.fields.size();
            for (qsizetype c = 0; c < columnCount; ++c) {
                if (table.m_columnIndex.contains(row.fields[c]))
                    table.fail(row, QStringLiteral("the header names column \"%1\" twice").arg(row.fields[c]));
                table.m_columnIndex.insert(row.fields[c], c);
            }
            for (const QString &column : requiredColumns) {
                if (!table.m_columnIndex.contains(column))
                    table.fail(row, QStringLiteral("the header has no column \"%1\"").arg(column));
            }
            continue;
        }
        if (row.fields.size() != columnCount) {
            table.fail(row, QStringLiteral("%1 tab-separated fields, but the header has %2")
                                .arg(row.fields.size())
                                .arg(columnCount));
        }
        table.m_rows.append(row);
    }
    if (columnCount == 0)
        throw ArtworkError(fileName, QStringLiteral("has no header line"));
    return table;
}

// A column the header lacks gives index -1 and so an empty string, not an error; naming it in
// requiredColumns rules that out.
QString TsvTable::field(const Row &row, const QString &column) const
{
    return row.fields.value(m_columnIndex.value(column, -1));
}

void TsvTable::fail(const Row &row, const QString &problem) const
{
    throw ArtworkError(m_fileName, QStringLiteral("line %1: %2").arg(row.line).arg(problem));
}

} // namespace pictavo::artwork
