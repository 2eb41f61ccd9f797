// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles SVG text written by a test the way pictavo-art compiles a catalogue row.
#pragma once

#include "Catalogue.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace artworktest {

// An SVG document of the given viewBox size (origin 0, 0) around the body.
QString svgDocument(QSizeF size, const QString &body);

// Keeps the sources in a temporary art folder for as long as it lives.
class FixtureCompiler
{
public:
    QString artDirectory() const { return m_directory.path(); }
    void writeSource(const QString &name, const QString &svg);
    void writeVariants(const QString &tsv);

    // Compiles the row with a fresh compiler; throws ArtworkError like the tool.
    QByteArray compile(const pictavo::artwork::CatalogueEntry &entry) const;
    // Writes the SVG as one source and compiles it onto the box.
    QByteArray compileSvg(const QString &svg, QSize box, bool mirrored = false);
    // The problem the compiler reports for the row or the SVG; empty when it compiles.
    QString compileProblem(const pictavo::artwork::CatalogueEntry &entry) const;
    QString compileProblem(const QString &svg, QSize box);

    static pictavo::artwork::CatalogueEntry entry(const QStringList &sources, QSize box, bool mirrored = false,
                                                  const QString &variant = {});

private:
    QTemporaryDir m_directory;
};

} // namespace artworktest
