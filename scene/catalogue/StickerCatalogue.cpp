// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the role, name and anchor columns of the picture catalogue; the columns the artwork compiler uses are its
// own.
#include "catalogue/StickerCatalogue.h"

#include "catalogue/Backgrounds.h"
#include "catalogue/DataFileError.h"
#include "catalogue/StickerLayout.h"
#include "catalogue/TabSeparatedTable.h"

#include <QRect>
#include <QRegularExpression>

namespace pictavo {

namespace {

const QString KeyColumn = QStringLiteral("key");
const QString RoleColumn = QStringLiteral("role");
const QString NaturalColumn = QStringLiteral("natural");
const QString AnchorColumn = QStringLiteral("anchor");
const QString NameColumn = QStringLiteral("name");
const QString SpokenColumn = QStringLiteral("spoken");
// Marks a field left empty on purpose. It is compared as a whole, so a name that merely contains a
// hyphen is unaffected.
const QString None = QStringLiteral("-");

// The sticker number of a key of the scene's stickers ("Form2.Image12" is 12), else nothing.
std::optional<int> stickerNumber(const QString &key)
{
    // One or two digits without a leading zero, so the numbers run from 1 to 99; "Form2.Image0",
    // "Form2.Image07" and "Form2.Image100" are not sticker keys.
    static const QRegularExpression pattern(QStringLiteral("^Form2\\.Image([1-9][0-9]?)$"));
    const QRegularExpressionMatch match = pattern.match(key);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

QSize naturalSize(const TabSeparatedTable &table, const TabSeparatedTable::Row &row)
{
    // Each side is 1 to 9999 with no leading zero, so the size is never empty and the conversions
    // below cannot overflow.
    static const QRegularExpression pattern(QStringLiteral("^([1-9][0-9]{0,3})x([1-9][0-9]{0,3})$"));
    const QRegularExpressionMatch match = pattern.match(table.field(row, NaturalColumn));
    if (!match.hasMatch())
        table.reject(row, QStringLiteral("the natural size is not WIDTHxHEIGHT"));
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// What a sticker's role says of it: the part of a face, and its spot, or its left and right spots for a sided part.
struct StickerRole
{
    const char *role;
    FacePart part;
    SpotName spot;
    // Empty for a part that has no sides; spotsOfSide() then ignores the sticker's name. When set,
    // spot is the left one.
    std::optional<SpotName> rightSpot;
};

const StickerRole StickerRoles[] = {
    {"sticker: arm", FacePart::Arms, SpotName::LeftArm, SpotName::RightArm},
    {"sticker: ear", FacePart::Ears, SpotName::LeftEar, SpotName::RightEar},
    {"sticker: eyebrow", FacePart::Eyebrows, SpotName::LeftEyebrow, SpotName::RightEyebrow},
    {"sticker: eye", FacePart::Eyes, SpotName::LeftEye, SpotName::RightEye},
    {"sticker: eyes and nose", FacePart::Eyes, SpotName::Eyes, std::nullopt},
    {"sticker: mouth", FacePart::Mouths, SpotName::Mouth, std::nullopt},
    {"sticker: nose", FacePart::Noses, SpotName::Nose, std::nullopt},
    {"sticker: nose and mouth", FacePart::Noses, SpotName::Nose, std::nullopt},
};

// Roles are compared whole, so "sticker: eye" does not catch "sticker: eyebrow" and the order of
// the table does not matter. The pointer returned is into that static table and stays valid.
const StickerRole *stickerRole(const QString &role)
{
    for (const StickerRole &known : StickerRoles) {
        if (role == QLatin1String(known.role))
            return &known;
    }
    return nullptr;
}

// A sided part goes where its name says, "left" and "right" as the viewer sees the figure; a part named neither
// fits either side.
QList<SpotName> spotsOfSide(const StickerRole &role, const QString &name)
{
    // For "sticker: ear", the name "left ear" gives LeftEar alone, "right ear" gives RightEar
    // alone, and "ear" gives both. Only the start of the name counts, and the space after the word
    // keeps a name such as "leftover ear" from being taken as sided.
    if (!role.rightSpot)
        return {role.spot};
    if (name.startsWith(QLatin1String("left ")))
        return {role.spot};
    if (name.startsWith(QLatin1String("right ")))
        return {*role.rightSpot};
    return {role.spot, *role.rightSpot};
}

// A name is read aloud as it stands, so it has words and no padding around them.
bool isSpeakable(const QString &name)
{
    return !name.trimmed().isEmpty() && name == name.trimmed();
}

} // namespace

// Each row passes the checks common to all pictures first, then those for stickers alone. As in
// the spots file, the code after a check relies on reject() not returning.
StickerCatalogue StickerCatalogue::parse(const QString &contents, const QString &fileName)
{
    const TabSeparatedTable table(contents, fileName, {KeyColumn, RoleColumn, NaturalColumn, AnchorColumn, NameColumn,
                                                              SpokenColumn});
    StickerCatalogue catalogue;
    QHash<QString, QString> stickerKeysByName;
    for (const TabSeparatedTable::Row &row : table.rows()) {
        const QString key = table.field(row, KeyColumn);
        const QString name = table.field(row, NameColumn);
        const QString anchor = table.field(row, AnchorColumn);
        const QString spoken = table.field(row, SpokenColumn);
        // Every accepted key is in m_names, even one that takes no name, so a repeat is caught for
        // any kind of picture.
        if (catalogue.m_names.contains(key))
            table.reject(row, QStringLiteral("key %1 appears twice").arg(key));
        const std::optional<int> number = stickerNumber(key);
        // Stickers and backgrounds must have a name; any other key must have "-" in its place.
        const bool named = number || backgroundNumber(key);
        if (named && (name == None || !isSpeakable(name)))
            table.reject(row, QStringLiteral("%1 needs a name to be read aloud").arg(key));
        if (!named && name != None)
            table.reject(row, QStringLiteral("%1 is neither a sticker nor a background and takes no name (write '-')")
                                  .arg(key));
        // A picture without a name is stored with an empty one rather than "-", so name() never
        // hands out the marker.
        catalogue.m_names.insert(key, named ? name : QString());

        // Backgrounds and all other pictures end here: their anchor and spoken name must be "-",
        // and their role and natural size are not looked at.
        if (!number) {
            if (anchor != None)
                table.reject(row, QStringLiteral("%1 is not a sticker and takes no anchor (write '-')").arg(key));
            if (spoken != None)
                table.reject(row, QStringLiteral("%1 is not a sticker and takes no spoken name (write '-')").arg(key));
            continue;
        }
        // An empty result means the name is still free, since a sticker's key is never empty. Only
        // stickers enter this table, so a sticker and a background may share a name.
        if (const QString other = stickerKeysByName.value(name); !other.isEmpty())
            table.reject(row, QStringLiteral("%1 has the name \"%2\" of %3").arg(key, name, other));
        stickerKeysByName.insert(name, key);
        const StickerRole *role = stickerRole(table.field(row, RoleColumn));
        if (!role)
            table.reject(row, QStringLiteral("%1 has the role \"%2\", which is no part of a face")
                                  .arg(key, table.field(row, RoleColumn)));
        const QPoint point = table.point(row, AnchorColumn);
        // The anchor must be a pixel of the picture: at 40x30, (39, 29) is accepted and (40, 10)
        // is refused.
        if (!QRect(QPoint(0, 0), naturalSize(table, row)).contains(point))
            table.reject(row, QStringLiteral("the anchor %1 lies outside the picture").arg(anchor));
        if (spoken == None || !isSpeakable(spoken))
            table.reject(row, QStringLiteral("%1 needs a spoken name").arg(key));
        // The sticker is stored only after all its checks. Its side is taken from the full name,
        // not from the spoken one, so rewording a name's beginning can change where the sticker
        // belongs.
        catalogue.m_stickers.insert(*number, {point, role->part, spotsOfSide(*role, name), spoken});
    }
    return catalogue;
}

const StickerCatalogue &StickerCatalogue::builtIn()
{
    // The catalogue is parsed once, on the first call, and the reference stays valid until the
    // program ends. After a failed parse the next call starts over.
    static const QString path = QStringLiteral(":/tables/catalogue.tsv");
    static const StickerCatalogue catalogue = parse(TabSeparatedTable::readBuiltIn(path), path);
    return catalogue;
}

QString StickerCatalogue::name(const QString &key) const
{
    // An unknown key and a picture that takes no name both give an empty string; callers cannot
    // tell them apart.
    return m_names.value(key);
}

QString StickerCatalogue::stickerName(int number) const
{
    // Looking the number up first means a key is built only for a sticker the catalogue has.
    return m_stickers.contains(number) ? name(stickerKey(number)) : QString();
}

QString StickerCatalogue::spokenName(int number) const
{
    const auto found = m_stickers.constFind(number);
    return found == m_stickers.constEnd() ? QString() : found->spoken;
}

QString StickerCatalogue::backgroundName(int background) const
{
    // The range check keeps a key from being built for a background that does not exist.
    return background >= 1 && background <= BackgroundCount ? name(backgroundKey(background)) : QString();
}

std::optional<QPoint> StickerCatalogue::anchor(int number) const
{
    // An absent sticker is reported as nothing rather than as a default point, because (0, 0) is a
    // valid anchor.
    const auto found = m_stickers.constFind(number);
    if (found == m_stickers.constEnd())
        return std::nullopt;
    return found->anchor;
}

std::optional<FacePart> StickerCatalogue::facePart(int number) const
{
    const auto found = m_stickers.constFind(number);
    if (found == m_stickers.constEnd())
        return std::nullopt;
    return found->part;
}

QList<SpotName> StickerCatalogue::spots(int number) const
{
    // An empty list can only mean an unknown number, since spotsOfSide() gives every sticker at
    // least one spot.
    const auto found = m_stickers.constFind(number);
    return found == m_stickers.constEnd() ? QList<SpotName>() : found->spots;
}

} // namespace pictavo
