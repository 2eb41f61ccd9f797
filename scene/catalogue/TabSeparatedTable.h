// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A data file as rows of tab-separated fields under a header line that names the columns; '#' lines are comments.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace pictavo {

class TabSeparatedTable
{
public:
    struct Row
    {
        int line = 0;  // 1-based, for messages
        QStringList fields;
    };

    // Throws DataFileError when the header lacks one of the columns or a row's field count differs from it.
    TabSeparatedTable(const QString &text, const QString &fileName, const QStringList &columns);

    const QList<Row> &rows() const { return m_rows; }
    // The row's field in one of the columns the table was made with.
    QString field(const Row &row, const QString &column) const;
    // The row's field read as "X,Y" in whole pixels from 0 to 9999; rejects the row otherwise.
    QPoint point(const Row &row, const QString &column) const;
    // Throws DataFileError: "FILE: line N: PROBLEM".
    [[noreturn]] void reject(const Row &row, const QString &problem) const;
    [[noreturn]] void reject(const QString &problem) const;

    // Reads a built-in data file (a resource path); throws DataFileError when the program does not carry it.
    static QString readBuiltIn(const QString &path);

private:
    QString m_fileName;
    QStringList m_header;
    QList<Row> m_rows;
};

} // namespace pictavo
