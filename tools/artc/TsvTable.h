// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A tab-separated table with '#' comment lines and a header line that names its columns.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace pictavo::artwork {

class TsvTable
{
public:
    struct Row
    {
        int line = 0;  // 1-based line number in the file, for messages
        QStringList fields;
    };

    // Reads the file; throws ArtworkError naming the file when it cannot be read, when a required column is
    // missing from the header, or when a row has a different number of fields than the header.
    static TsvTable read(const QString &path, const QStringList &requiredColumns);
    static TsvTable parse(const QString &text, const QString &fileName, const QStringList &requiredColumns);

    const QString &fileName() const { return m_fileName; }
    const QList<Row> &rows() const { return m_rows; }
    // The row's field in a column named in requiredColumns.
    QString field(const Row &row, const QString &column) const;
    // Throws ArtworkError for this file: "line N: problem".
    [[noreturn]] void fail(const Row &row, const QString &problem) const;

private:
    QString m_fileName;
    QHash<QString, qsizetype> m_columnIndex;
    QList<Row> m_rows;
};

} // namespace pictavo::artwork
