// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The variants table: named recolourings that give one drawing other colours (one nose in three colours).
#pragma once

#include <QHash>
#include <QRgb>
#include <QString>

namespace pictavo::artwork {

class TsvTable;

class ColourVariants
{
public:
    using Recolouring = QHash<QRgb, QRgb>;  // source colour -> colour in the variant, both opaque

    // Throws ArtworkError naming the file and line of the first malformed row.
    static ColourVariants read(const QString &path);
    static ColourVariants parse(const QString &text, const QString &fileName);

    const QString &fileName() const { return m_fileName; }
    bool contains(const QString &variant) const { return m_variants.contains(variant); }
    // Empty for a variant the table does not define.
    Recolouring recolouring(const QString &variant) const { return m_variants.value(variant); }

private:
    static ColourVariants fromTable(const TsvTable &table);

    QString m_fileName;
    QHash<QString, Recolouring> m_variants;
};

} // namespace pictavo::artwork
