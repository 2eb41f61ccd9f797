// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes fixture files with the exact text given, so a test controls every byte of its sources.
#include "FixtureCompiler.h"

#include "ArtworkCompiler.h"
#include "ArtworkError.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace artworktest {

namespace {

// Opening with WriteOnly empties an existing file, and without the Text flag line ends are written
// as they are. A failure throws runtime_error rather than ArtworkError, so compileProblem cannot
// report a fixture that was not written as a compiler's finding.
void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

} // namespace

// arg replaces both places of %1 and of %2. The body goes in last, so a percent sign followed by a
// digit inside it is not taken for a placeholder.
QString svgDocument(QSizeF size, const QString &body)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                          "%3\n</svg>\n")
        .arg(size.width())
        .arg(size.height())
        .arg(body);
}

void FixtureCompiler::writeSource(const QString &name, const QString &svg)
{
    writeFile(QDir(artDirectory()).filePath(name), svg);
}

void FixtureCompiler::writeVariants(const QString &tsv)
{
    writeFile(QDir(artDirectory()).filePath(QStringLiteral("variants.tsv")), tsv);
}

QByteArray FixtureCompiler::compile(const pictavo::artwork::CatalogueEntry &entry) const
{
    pictavo::artwork::ArtworkCompiler compiler(artDirectory());
    return compiler.compile(entry);
}

// The source name is fixed, so each call overwrites the SVG of the call before.
QByteArray FixtureCompiler::compileSvg(const QString &svg, QSize box, bool mirrored)
{
    writeSource(QStringLiteral("fixture.svg"), svg);
    return compile(entry({QStringLiteral("fixture.svg")}, box, mirrored));
}

QString FixtureCompiler::compileProblem(const pictavo::artwork::CatalogueEntry &entry) const
{
    // Only ArtworkError becomes a returned text; other exceptions pass through to the test.
    try {
        compile(entry);
    } catch (const pictavo::artwork::ArtworkError &error) {
        return error.problem();
    }
    return {};
}

QString FixtureCompiler::compileProblem(const QString &svg, QSize box)
{
    writeSource(QStringLiteral("fixture.svg"), svg);
    return compileProblem(entry({QStringLiteral("fixture.svg")}, box));
}

// The natural size is a tenth of the box, which QSize rounds to whole numbers: a box of 126 x 44
// gives 13 x 4.
pictavo::artwork::CatalogueEntry FixtureCompiler::entry(const QStringList &sources, QSize box, bool mirrored,
                                                        const QString &variant)
{
    pictavo::artwork::CatalogueEntry entry;
    entry.key = QStringLiteral("Form9.Fixture");
    entry.kind = QStringLiteral("vector");
    entry.sources = sources;
    entry.mirrored = mirrored;
    entry.variant = variant;
    entry.box = box;
    entry.natural = box / 10;
    return entry;
}

} // namespace artworktest
