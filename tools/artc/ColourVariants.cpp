// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the variants table; colours must be written exactly as in the SVG sources, #RRGGBB.
#include "ColourVariants.h"

#include "TsvTable.h"

#include <QRegularExpression>

#include <optional>

namespace pictavo::artwork {

namespace {

// Turns a table of variant, from and to columns into one colour map per variant name. Both read
// and parse only obtain a TsvTable and hand it to fromTable, which checks each row and stops at
// the first bad one. These strings are also the keys fromTable uses to fetch the fields, so the
// two places must change together.
const QStringList Columns = {QStringLiteral("variant"), QStringLiteral("from"), QStringLiteral("to")};

std::optional<QRgb> parseColour(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    // qRgb sets alpha to 255, so #1A2B3C becomes opaque 26, 43, 60.
    return qRgb(text.mid(1, 2).toInt(nullptr, 16), text.mid(3, 2).toInt(nullptr, 16),
                text.mid(5, 2).toInt(nullptr, 16));
}

} // namespace

ColourVariants ColourVariants::read(const QString &path)
{
    return fromTable(TsvTable::read(path, Columns));
}

ColourVariants ColourVariants::parse(const QString &text, const QString &fileName)
{
    return fromTable(TsvTable::parse(text, fileName, Columns));
}

ColourVariants ColourVariants::fromTable(const TsvTable &table)
{
    ColourVariants variants;
    variants.m_fileName = table.fileName();
    for (const TsvTable::Row &row : table.rows()) {
        const QString name = table.field(row, QStringLiteral("variant"));
        if (name.isEmpty())
            table.fail(row, QStringLiteral("the variant has no name"));
        const QString fromText = table.field(row, QStringLiteral("from"));
        const QString toText = table.field(row, QStringLiteral("to"));
        const std::optional<QRgb> from = parseColour(fromText);
        const std::optional<QRgb> to = parseColour(toText);
        // Both optionals are dereferenced below, so this relies on fail leaving by an exception.
        if (!from || !to)
            table.fail(row,
                       QStringLiteral("colours must be written #RRGGBB, not \"%1\" and \"%2\"").arg(fromText, toText));
        // The first row of a name creates its empty map; later rows add to it and need not be
        // adjacent.
        Recolouring &recolouring = variants.m_variants[name];
        // Keys are compared as numbers, so #ff0000 and #FF0000 count as the same source colour.
        if (recolouring.contains(*from))
            table.fail(row, QStringLiteral("variant %1 recolours %2 twice").arg(name, fromText));
        recolouring.insert(*from, *to);
    }
    return variants;
}

} // namespace pictavo::artwork
