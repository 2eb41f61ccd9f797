// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The named places on each of the four figures where the parts of a face belong, in scene coordinates.
#pragma once

#include "catalogue/Backgrounds.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace pictavo {

// "Left" and "right" as the viewer sees the figure. Eyes is the place of a sticker that is a pair of eyes.
enum class SpotName {
    LeftEye,
    RightEye,
    Eyes,
    LeftEyebrow,
    RightEyebrow,
    Nose,
    Mouth,
    LeftEar,
    RightEar,
    LeftArm,
    RightArm,
};

inline constexpr int SpotCount = 11;
static_assert(int(SpotName::RightArm) + 1 == SpotCount);

struct FigureSpot
{
    SpotName name;
    QPoint position;  // in scene coordinates, with the background centred in the 829 x 578 scene
};

class FigureSpots
{
public:
    // Reads the spots file; throws DataFileError naming the line of the first row it cannot use, or the first
    // background that lacks a spot.
    static FigureSpots parse(const QString &contents, const QString &fileName);
    // The spots built into the program, read on first use; throws DataFileError if they are malformed.
    static const FigureSpots &builtIn();

    // Every spot of background 1 to 4, in the order of SpotName; empty for another number. A seam for the tests,
    // which hold every spot against its figure's picture.
    QList<FigureSpot> spots(int background) const;
    std::optional<QPoint> spot(int background, SpotName name) const;

    // The name a spot has in the file, "left eye".
    static QString text(SpotName name);

private:
    std::array<std::array<QPoint, SpotCount>, BackgroundCount> m_positions;
};

} // namespace pictavo
