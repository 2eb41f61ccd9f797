// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture catalogue: one row per picture, saying how its stored picture is made.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace pictavo::artwork {

class TsvTable;

struct CatalogueEntry
{
    int line = 0;           // where the row stands in the catalogue, for messages
    QString key;            // window and control name, also the asset's file name
    QString role;
    QString kind;           // "vector" or "jpeg"
    QStringList sources;    // SVG files under the art folder, drawn in this order; empty when the row has none
    bool mirrored = false;  // flipped left to right
    QString variant;        // a recolouring named in the variants table; empty when the row has none
    QSize box;              // Box.Right x Box.Bottom in 1/1000 inch; invalid when the row has none
    QSize natural;          // size in pixels at 96 pixels per inch
    QString shows;

    bool isVector() const { return kind == QLatin1String("vector"); }
};

class Catalogue
{
public:
    // Throws ArtworkError naming the file and line of the first malformed row.
    static Catalogue read(const QString &path);
    static Catalogue parse(const QString &text, const QString &fileName);

    const QString &fileName() const { return m_fileName; }
    const QList<CatalogueEntry> &entries() const { return m_entries; }
    QList<CatalogueEntry> vectorEntries() const;
    // The row with this key, or nullptr.
    const CatalogueEntry *find(const QString &key) const;

private:
    static Catalogue fromTable(const TsvTable &table);

    QString m_fileName;
    QList<CatalogueEntry> m_entries;
};

} // namespace pictavo::artwork
