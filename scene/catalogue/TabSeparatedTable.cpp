// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Splits a data file into numbered rows and checks their shape, so the readers built on it only check meaning.
#include "catalogue/TabSeparatedTable.h"

#include "catalogue/DataFileError.h"

#include <QFile>
#include <QRegularExpression>

namespace pictavo {

// The first line that is neither empty nor a comment becomes the header, and each later one must
// have as many fields. Problems throw from here, so a finished table has rows of one width.
// Columns beyond the requested ones are accepted.
TabSeparatedTable::TabSeparatedTable(const QString &text, const QString &fileName, const QStringList &columns)
    : m_fileName(fileName)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        QString line = lines[index];
        // Files with CRLF endings would otherwise keep the carriage return in their last field.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Skipped lines count too, so the number matches a text editor's. The split keeps empty
        // fields.
        Row row{int(index + 1), line.split(QLatin1Char('\t'))};
        if (m_header.isEmpty()) {
            m_header = row.fields;
            for (const QString &column : columns) {
                // A repeated column is refused as well, since field() would find only its first
                // occurrence.
                if (m_header.count(column) != 1)
                    reject(row, QStringLiteral("the header needs the column \"%1\" once").arg(column));
            }
            continue;
        }
        if (row.fields.size() != m_header.size())
            reject(row,
                   QStringLiteral("%1 fields where the header has %2").arg(row.fields.size()).arg(m_header.size()));
        m_rows.append(std::move(row));
    }
    if (m_header.isEmpty())
        reject(QStringLiteral("no header line"));
}

QString TabSeparatedTable::field(const Row &row, const QString &column) const
{
    // An unknown column gives index -1, for which value() returns an empty string.
    return row.fields.value(m_header.indexOf(column));
}

QPoint TabSeparatedTable::point(const Row &row, const QString &column) const
{
    // At most four digits, so toInt() cannot overflow. "12,7" gives (12, 7), while "12, 7" and
    // "-1,7" are rejected.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,4}),([0-9]{1,4})$"));
    const QString text = field(row, column);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        reject(row, QStringLiteral("%1 \"%2\" is not X,Y in whole pixels").arg(column, text));
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

void TabSeparatedTable::reject(const Row &row, const QString &problem) const
{
    reject(QStringLiteral("line %1: %2").arg(row.line).arg(problem));
}

void TabSeparatedTable::reject(const QString &problem) const
{
    throw DataFileError(m_fileName + QStringLiteral(": ") + problem);
}

QString TabSeparatedTable::readBuiltIn(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DataFileError(path + QStringLiteral(": the program carries no such data file"));
    return QString::fromUtf8(file.readAll());
}

} // namespace pictavo
