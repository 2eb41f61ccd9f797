// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the spots file beside the catalogue and insists on every spot of every figure, so no caller meets a gap.
#include "catalogue/FigureSpots.h"

#include "catalogue/Backgrounds.h"
#include "catalogue/DataFileError.h"
#include "catalogue/SceneGeometry.h"
#include "catalogue/TabSeparatedTable.h"

#include <QRect>

namespace pictavo {

namespace {

const QString FigureColumn = QStringLiteral("figure");
const QString SpotColumn = QStringLiteral("spot");
const QString PositionColumn = QStringLiteral("position");

// The scene the positions are measured in; a spot outside it could never be reached.
const QRect Scene(QPoint(0, 0), SceneSize);

// In the order of SpotName.
const std::array<const char *, SpotCount> SpotTexts{
    "left eye", "right eye", "eyes", "left eyebrow", "right eyebrow", "nose",
    "mouth", "left ear", "right ear", "left arm", "right arm",
};

// The match is exact, including case and spaces, and the index found becomes the enum value.
// SpotTexts and SpotName must therefore change together: "nose" at index 5 is SpotName::Nose.
std::optional<SpotName> spotName(const QString &text)
{
    for (int index = 0; index < SpotCount; ++index) {
        if (text == QLatin1String(SpotTexts[std::size_t(index)]))
            return SpotName(index);
    }
    return std::nullopt;
}

} // namespace

// Rows are checked and stored in one pass, and gaps are looked for in a second. The optionals are
// dereferenced straight after their checks, which relies on reject() throwing rather than
// returning.
FigureSpots FigureSpots::parse(const QString &contents, const QString &fileName)
{
    const TabSeparatedTable table(contents, fileName, {FigureColumn, SpotColumn, PositionColumn});
    FigureSpots spots;
    // Presence is tracked apart from the positions because a default QPoint is (0, 0), which is
    // itself a valid place in the scene.
    std::array<std::array<bool, SpotCount>, BackgroundCount> given{};
    for (const TabSeparatedTable::Row &row : table.rows()) {
        const QString figure = table.field(row, FigureColumn);
        const std::optional<int> background = backgroundNumber(figure);
        if (!background)
            table.reject(row, QStringLiteral("\"%1\" is not one of the backgrounds %2 to %3")
                                  .arg(figure, backgroundKey(1), backgroundKey(BackgroundCount)));
        const std::optional<SpotName> name = spotName(table.field(row, SpotColumn));
        if (!name)
            table.reject(row, QStringLiteral("\"%1\" is not the name of a spot").arg(table.field(row, SpotColumn)));
        // Backgrounds count from 1 and the arrays from 0: "Form1.Image2" with "nose" marks
        // given[1][5]. The reference lets the same slot be tested and then set.
        bool &seen = given[std::size_t(*background - 1)][std::size_t(*name)];
        if (seen)
            table.reject(row, QStringLiteral("%1 has its %2 twice").arg(figure, text(*name)));
        seen = true;
        const QPoint position = table.point(row, PositionColumn);
        // The far edges are excluded: in a scene of 829 x 578, x may run from 0 to 828 and y from
        // 0 to 577.
        if (!Scene.contains(position))
            table.reject(row, QStringLiteral("the %1 lies outside the scene").arg(text(*name)));
        spots.m_positions[std::size_t(*background - 1)][std::size_t(*name)] = position;
    }
    // With repeats already refused, a file passes only with exactly 4 x 11 = 44 rows. A gap
    // belongs to no row, so the message names the background and spot instead.
    for (int background = 1; background <= BackgroundCount; ++background) {
        for (int index = 0; index < SpotCount; ++index) {
            if (!given[std::size_t(background - 1)][std::size_t(index)])
                table.reject(QStringLiteral("%1 has no %2").arg(backgroundKey(background), text(SpotName(index))));
        }
    }
    return spots;
}

const FigureSpots &FigureSpots::builtIn()
{
    // The path is declared first because the parse below uses it. If the parse throws, the table
    // stays uninitialised and the next call tries again.
    static const QString path = QStringLiteral(":/tables/spots.tsv");
    static const FigureSpots spots = parse(TabSeparatedTable::readBuiltIn(path), path);
    return spots;
}

QList<FigureSpot> FigureSpots::spots(int background) const
{
    QList<FigureSpot> named;
    // The number is checked before it becomes an array index; 0 would otherwise reach index -1.
    if (background < 1 || background > BackgroundCount)
        return named;
    for (int index = 0; index < SpotCount; ++index)
        named.append({SpotName(index), m_positions[std::size_t(background - 1)][std::size_t(index)]});
    return named;
}

std::optional<QPoint> FigureSpots::spot(int background, SpotName name) const
{
    if (background < 1 || background > BackgroundCount)
        return std::nullopt;
    // Only the background is checked here; the name must be one of the enum's own values. Since
    // parse() leaves no gaps, a valid background always yields a position.
    return m_positions[std::size_t(background - 1)][std::size_t(name)];
}

QString FigureSpots::text(SpotName name)
{
    return QLatin1String(SpotTexts[std::size_t(name)]);
}

} // namespace pictavo
