// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// pictavo-art compile and check: the catalogue's vector pictures, compiled to files or compared with them.
#include "Commands.h"

#include "ArtworkCompiler.h"
#include "ArtworkError.h"
#include "Catalogue.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace pictavo::artwork {

namespace {

// Carries out two commands that differ only in what they do with a stale picture. parseJob turns
// the arguments into a CatalogueJob holding the catalogue, the folders and the wanted rows, and
// one ArtworkCompiler then builds each picture in memory. runCompile writes the bytes where the
// stored file differs, while runCheck only prints the key. Comparing whole files works because the
// same row and sources give the same bytes. Errors leave both functions as exceptions.
const QString CatalogueOption = QStringLiteral("catalogue");
const QString ArtOption = QStringLiteral("art");
const QString OutOption = QStringLiteral("out");

// The entries are copies, not pointers into the catalogue, so the job can be returned and moved
// freely.
struct CatalogueJob
{
    Catalogue catalogue;
    QString artDirectory;
    QDir outDirectory;
    QList<CatalogueEntry> entries;  // the vector rows to work on, in catalogue order
};

// Parses the options both commands share; nullopt when help was printed.
std::optional<CatalogueJob> parseJob(const QStringList &arguments, const QString &summary)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary);
    parser.addOption({CatalogueOption, QStringLiteral("The picture catalogue (TSV)."), QStringLiteral("FILE")});
    parser.addOption({ArtOption, QStringLiteral("The folder of SVG sources and variants.tsv."), QStringLiteral("DIR")});
    parser.addOption({OutOption, QStringLiteral("The folder of compiled pictures, KEY.wmf."), QStringLiteral("DIR")});
    // The first argument is the command's own name, declared so that the help text shows it. The
    // list must therefore not be empty.
    parser.addPositionalArgument(arguments.first(), QString(), arguments.first());
    parser.addPositionalArgument(QStringLiteral("KEY"),
                                 QStringLiteral("Only these pictures (default: every vector row)."),
                                 QStringLiteral("[KEY...]"));
    if (!parseCommandLine(parser, arguments))
        return std::nullopt;

    const QString cataloguePath = requiredValue(parser, CatalogueOption);
    // All three required options are asked for before the catalogue file is opened on the next
    // line.
    CatalogueJob job{{}, requiredValue(parser, ArtOption), QDir(requiredValue(parser, OutOption)), {}};
    job.catalogue = Catalogue::read(cataloguePath);
    // Drops the command name, which the parser counts as the first positional argument.
    const QStringList keys = parser.positionalArguments().mid(1);
    if (keys.isEmpty()) {
        job.entries = job.catalogue.vectorEntries();
        return job;
    }
    // Named pictures are handled in the order given, and a key given twice is handled twice.
    for (const QString &key : keys) {
        const CatalogueEntry *entry = job.catalogue.find(key);
        // A jpeg row is refused just like an unknown key, since it has no SVG source to compile.
        if (entry == nullptr || !entry->isVector())
            throw ArtworkError(job.catalogue.fileName(), QStringLiteral("has no vector picture %1").arg(key));
        job.entries.append(*entry);
    }
    return job;
}

QString assetPath(const CatalogueJob &job, const CatalogueEntry &entry)
{
    return job.outDirectory.filePath(entry.key + QStringLiteral(".wmf"));
}

// No value means that the file could not be opened. An empty file gives an empty array instead, so
// the two stay distinct.
std::optional<QByteArray> readAsset(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

int runCompile(const QStringList &arguments)
{
    const std::optional<CatalogueJob> job =
        parseJob(arguments, QStringLiteral("Compiles the catalogue's vector pictures from their SVG sources to "
                                           "KEY.wmf in the out folder (files already up to date are left alone)."));
    if (!job)
        return 0;
    // Shared by all rows, so the variants table is read at most once per run.
    ArtworkCompiler compiler(job->artDirectory);
    for (const CatalogueEntry &entry : job->entries) {
        // Compiled before the stored file is touched, so a faulty source leaves the old picture in
        // place. Pictures written earlier in the loop remain when a later row throws.
        const QByteArray bytes = compiler.compile(entry);
        const QString path = assetPath(*job, entry);
        // An absent value equals no bytes, so a missing file is always written. An equal file is
        // skipped and keeps its modification time, which spares build steps that depend on it.
        if (readAsset(path) == bytes)
            continue;
        // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
        // write does not leave half a picture under the real name.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw ArtworkError(path, QStringLiteral("cannot be written: ") + file.errorString());
    }
    return 0;
}

int runCheck(const QStringList &arguments)
{
    // Takes the same options as compile, so a check covers exactly the pictures that the same
    // arguments would write.
    const std::optional<CatalogueJob> job =
        parseJob(arguments, QStringLiteral("Compiles the catalogue's vector pictures in memory and prints each key "
                                           "whose KEY.wmf in the out folder is missing or out of date; exits with "
                                           "status 1 if there is any, silently with 0 otherwise."));
    if (!job)
        return 0;
    ArtworkCompiler compiler(job->artDirectory);
    int stale = 0;
    for (const CatalogueEntry &entry : job->entries) {
        // A source that does not compile throws here and ends the check; it is not counted as
        // stale.
        const QByteArray bytes = compiler.compile(entry);
        const std::optional<QByteArray> stored = readAsset(assetPath(*job, entry));
        if (stored == bytes)
            continue;
        // Keys go to standard output and the summary below to standard error, so a script can read
        // the list alone.
        std::printf("%s: %s\n", qPrintable(entry.key), stored ? "out of date" : "missing");
        ++stale;
    }
    if (stale > 0)
        std::fprintf(stderr, "pictavo-art: %d picture(s) to compile with 'pictavo-art compile'\n", stale);
    // The count is reduced to 1, since an exit status keeps only its low eight bits on Unix and
    // 256 stale pictures would otherwise read as success.
    return stale > 0 ? 1 : 0;
}

} // namespace pictavo::artwork
