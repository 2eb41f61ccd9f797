// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the name and anchor columns of the picture catalogue; the columns the artwork compiler uses are its own.
#include "StickerCatalogue.h"

#include "Backgrounds.h"
#include "DataFileError.h"
#include "TabSeparatedTable.h"

#include <QRect>
#include <QRegularExpression>

namespace pictavo {

namespace {

const QString KeyColumn = QStringLiteral("key");
const QString NaturalColumn = QStringLiteral("natural");
const QString AnchorColumn = QStringLiteral("anchor");
const QString NameColumn = QStringLiteral("name");
// Stands in the name or anchor column of a row that has no such value; parse turns a "-" name into
// an empty string.
const QString None = QStringLiteral("-");

// The inverse of stickerNumber: 12 gives "Form2.Image12", the form in which parse stores the key.
QString stickerKey(int number)
{
    return QStringLiteral("Form2.Image%1").arg(number);
}

// The sticker number of a key of the scene's stickers ("Form2.Image12" is 12), else nothing.
std::optional<int> stickerNumber(const QString &key)
{
    // Accepts 1 to 99 without a leading zero, so each number has one spelling and two different
    // keys cannot claim the same anchor.
    static const QRegularExpression pattern(QStringLiteral("^Form2\\.Image([1-9][0-9]?)$"));
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

// Each side is 1 to 9999 with no leading zero: "120x80" gives a size of 120 by 80, while "0x80" is
// rejected.
QSize naturalSize(const TabSeparatedTable &table, const TabSeparatedTable::Row &row)
{
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{0,3})x([1-9][0-9]{0,3})$"));
    const QRegularExpressionMatch match = pattern.match(table.field(row, NaturalColumn));
    if (!match.hasMatch())
        table.reject(row, QStringLiteral("the natural size is not WIDTHxHEIGHT"));
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// A name is read aloud as it stands, so it has words and no padding around them.
bool isSpeakable(const QString &name)
{
    return !name.trimmed().isEmpty() && name == name.trimmed();
}

} // namespace

StickerCatalogue StickerCatalogue::parse(const QString &contents, const QString &fileName)
{
    const TabSeparatedTable table(contents, fileName, {KeyColumn, NaturalColumn, AnchorColumn, NameColumn});
    StickerCatalogue catalogue;
    QHash<QString, QString> stickerKeysByName;
    for (const TabSeparatedTable::Row &row : table.rows()) {
        const QString key = table.field(row, KeyColumn);
        const QString name = table.field(row, NameColumn);
        const QString anchor = table.field(row, AnchorColumn);
        // Works for every kind of row because each accepted key goes into m_names, even one
        // without a name.
        if (catalogue.m_names.contains(key))
            table.reject(row, QStringLiteral("key %1 appears twice").arg(key));
        const std::optional<int> number = stickerNumber(key);
        const bool named = number || backgroundNumber(key);
        // "-" would pass isSpeakable, so it is tested separately.
        if (named && (name == None || !isSpeakable(name)))
            table.reject(row, QStringLiteral("%1 needs a name to be read aloud").arg(key));
        if (!named && name != None)
            table.reject(row, QStringLiteral("%1 is neither a sticker nor a background and takes no name (write '-')")
                                  .arg(key));
        // An unnamed key is kept with an empty string, so a repeat is still caught and name()
        // never returns "-".
        catalogue.m_names.insert(key, named ? name : QString());

        // Rows other than stickers end here: their natural size is not checked, and backgrounds
        // may share a name.
        if (!number) {
            if (anchor != None)
                table.reject(row, QStringLiteral("%1 is not a sticker and takes no anchor (write '-')").arg(key));
            continue;
        }
        // An empty result means the name is new, since a stored sticker key is never empty.
        if (const QString other = stickerKeysByName.value(name); !other.isEmpty())
            table.reject(row, QStringLiteral("%1 has the name \"%2\" of %3").arg(key, name, other));
        stickerKeysByName.insert(name, key);
        const QPoint point = table.point(row, AnchorColumn);
        // The right and bottom edges are exclusive: in a 120x80 picture the last valid anchor is
        // 119, 79.
        if (!QRect(QPoint(0, 0), naturalSize(table, row)).contains(point))
            table.reject(row, QStringLiteral("the anchor %1 lies outside the picture").arg(anchor));
        catalogue.m_anchors.insert(*number, point);
    }
    return catalogue;
}

const StickerCatalogue &StickerCatalogue::builtIn()
{
    static const QString path = QStringLiteral(":/tables/catalogue.tsv");
    // Parsed once and then shared; if parsing throws, the static stays uninitialised and the next
    // call tries again.
    static const StickerCatalogue catalogue = parse(TabSeparatedTable::readBuiltIn(path), path);
    return catalogue;
}

QString StickerCatalogue::name(const QString &key) const
{
    return m_names.value(key);
}

QString StickerCatalogue::stickerName(int number) const
{
    // m_anchors holds exactly the sticker numbers parse accepted, so it decides which numbers are
    // stickers.
    return m_anchors.contains(number) ? name(stickerKey(number)) : QString();
}

QString StickerCatalogue::backgroundName(int background) const
{
    // The range is tested first, so backgroundKey is only asked for numbers from 1 to
    // BackgroundCount.
    return background >= 1 && background <= BackgroundCount ? name(backgroundKey(background)) : QString();
}

std::optional<QPoint> StickerCatalogue::anchor(int number) const
{
    // Looked up with an iterator because 0, 0 is a valid anchor, and value() would return the same
    // point for a missing number.
    const auto found = m_anchors.constFind(number);
    if (found == m_anchors.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace pictavo
