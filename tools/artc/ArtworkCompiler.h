// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles a catalogue row's SVG sources into the bytes of its placeable metafile.
#pragma once

#include "Catalogue.h"
#include "ColourVariants.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace pictavo::artwork {

class ArtworkCompiler
{
public:
    // artDirectory: where the row's sources and the variants table (variants.tsv) lie.
    explicit ArtworkCompiler(QString artDirectory);

    // The same row and sources always give the same bytes. Throws ArtworkError naming the file at fault.
    QByteArray compile(const CatalogueEntry &entry);

private:
    // Read on first use, so that a catalogue without variants needs no table.
    const ColourVariants &variants(const CatalogueEntry &entry);

    QString m_artDirectory;
    std::optional<ColourVariants> m_variants;
};

} // namespace pictavo::artwork
