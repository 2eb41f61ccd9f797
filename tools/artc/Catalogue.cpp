// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the catalogue by column name and rejects rows the compiler could not act on, naming the line.
#include "Catalogue.h"

#include "TsvTable.h"

#include <QRegularExpression>

namespace pictavo::artwork {

namespace {

// Turns a table of text fields into checked catalogue entries, so that later steps can rely on the
// key, kind and sizes. read and parse differ only in where the text comes from; both end in
// fromTable, which has parseEntry convert one row at a time and refuses a repeated key. The small
// parsers report bad text through an empty list or an invalid size, and parseEntry turns that into
// a message for the row. Work stops at the first bad row, because fail throws.
const QStringList Columns = {QStringLiteral("key"),    QStringLiteral("role"),    QStringLiteral("kind"),
                             QStringLiteral("source"), QStringLiteral("mirror"),  QStringLiteral("variant"),
                             QStringLiteral("box"),    QStringLiteral("natural"), QStringLiteral("shows")};

// Written in the source, box or variant column of a row that has none.
const QString None = QStringLiteral("-");

// A key becomes a file name, so it may only hold characters that are safe in one.
bool isValidKey(const QString &key)
{
    // Dots may only stand between parts: Form1.Image2 passes, while .Image2, Form1. and
    // Form1..Image2 do not.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+(\\.[A-Za-z0-9_]+)*$"));
    return pattern.match(key).hasMatch();
}

// "WxH" with both sides from 1 to 32767, the range of a Box field.
QSize parseSize(const QString &text)
{
    // At most five digits keep toInt from overflowing. Values such as 40000 still match and are
    // stopped by the range check below.
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    // Zero matches the pattern as well, so 0x104 is refused here. The empty return gives a QSize
    // of -1 by -1, which isValid rejects.
    if (width < 1 || height < 1 || width > 32767 || height > 32767)
        return {};
    return {width, height};
}

// An empty result always means bad text, since splitting even an empty string gives one empty
// name, which fails the pattern. One bad name discards the whole list, as in "a.svg+".
QStringList parseSources(const QString &text)
{
    // No slash is allowed, so a source lies directly in the art folder.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_.-]+\\.svg$"));
    const QStringList sources = text.split(QLatin1Char('+'));
    for (const QString &source : sources) {
        if (!name.match(source).hasMatch())
            return {};
    }
    return sources;
}

// Relies on fail not returning: the lines after a check use the field as valid.
CatalogueEntry parseEntry(const TsvTable &table, const TsvTable::Row &row)
{
    CatalogueEntry entry;
    entry.line = row.line;
    entry.key = table.field(row, QStringLiteral("key"));
    entry.role = table.field(row, QStringLiteral("role"));
    entry.kind = table.field(row, QStringLiteral("kind"));
    entry.shows = table.field(row, QStringLiteral("shows"));
    if (!isValidKey(entry.key))
        table.fail(row, QStringLiteral("key \"%1\" is not a window and control name").arg(entry.key));
    if (entry.kind != QLatin1String("vector") && entry.kind != QLatin1String("jpeg"))
        table.fail(row, QStringLiteral("kind \"%1\" is neither \"vector\" nor \"jpeg\"").arg(entry.kind));

    const QString mirror = table.field(row, QStringLiteral("mirror"));
    if (mirror != QLatin1String("yes") && mirror != QLatin1String("no"))
        table.fail(row, QStringLiteral("mirror \"%1\" is neither \"yes\" nor \"no\"").arg(mirror));
    // Anything but yes or no has been refused by now, so false here can only mean no.
    entry.mirrored = mirror == QLatin1String("yes");

    entry.natural = parseSize(table.field(row, QStringLiteral("natural")));
    // Needed for both kinds, unlike source and box, which only a vector row has.
    if (!entry.natural.isValid())
        table.fail(row, QStringLiteral("natural size is not WIDTHxHEIGHT"));

    const QString variant = table.field(row, QStringLiteral("variant"));
    static const QRegularExpression variantName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (variant != None) {
        if (!variantName.match(variant).hasMatch())
            table.fail(row, QStringLiteral("variant \"%1\" is not a plain name").arg(variant));
        // Set only for a real name, so an empty variant later means that no recolouring is wanted.
        entry.variant = variant;
    }

    const QString source = table.field(row, QStringLiteral("source"));
    const QString box = table.field(row, QStringLiteral("box"));
    if (entry.isVector()) {
        entry.sources = parseSources(source);
        if (entry.sources.isEmpty())
            table.fail(row, QStringLiteral("source \"%1\" is not SVG file names joined by '+'").arg(source));
        // Taken in thousandths of an inch: 208x104 becomes a QSize of 208 by 104, without
        // conversion to pixels.
        entry.box = parseSize(box);
        if (!entry.box.isValid())
            table.fail(row, QStringLiteral("box \"%1\" is not WIDTHxHEIGHT from 1 to 32767").arg(box));
    } else if (source != None || box != None || !entry.variant.isEmpty()) {
        // Only jpeg rows get here. Stray values are refused, not ignored, so a row cannot seem to
        // ask for a recolouring that would never be applied.
        table.fail(row, QStringLiteral("a %1 picture has no source, box or variant (write '-')").arg(entry.kind));
    }
    return entry;
}

} // namespace

Catalogue Catalogue::read(const QString &path)
{
    return fromTable(TsvTable::read(path, Columns));
}

// The file name is used for messages only; nothing is opened.
Catalogue Catalogue::parse(const QString &text, const QString &fileName)
{
    return fromTable(TsvTable::parse(text, fileName, Columns));
}

Catalogue Catalogue::fromTable(const TsvTable &table)
{
    Catalogue catalogue;
    catalogue.m_fileName = table.fileName();
    for (const TsvTable::Row &row : table.rows()) {
        CatalogueEntry entry = parseEntry(table, row);
        // Looked up before the entry is appended, or each row would find itself. The search is
        // linear, so loading takes quadratic time in the number of rows.
        if (catalogue.find(entry.key) != nullptr)
            table.fail(row, QStringLiteral("key %1 appears twice").arg(entry.key));
        catalogue.m_entries.append(std::move(entry));
    }
    return catalogue;
}

// Returns copies in catalogue order, which stay valid without the catalogue.
QList<CatalogueEntry> Catalogue::vectorEntries() const
{
    QList<CatalogueEntry> vectors;
    for (const CatalogueEntry &entry : m_entries) {
        if (entry.isVector())
            vectors.append(entry);
    }
    return vectors;
}

// Compares keys exactly, including case. The result points into this catalogue's list, so it must
// not be kept longer than the catalogue.
const CatalogueEntry *Catalogue::find(const QString &key) const
{
    for (const CatalogueEntry &entry : m_entries) {
        if (entry.key == key)
            return &entry;
    }
    return nullptr;
}

} // namespace pictavo::artwork
