// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the catalogue says of each picture the scene shows beyond the picture itself: the name a parent would read
// aloud, and for each sticker the short name the toy says, the part of a face it is, the spots on the figure it is
// made for and the point of it that a spot places.
#pragma once

#include "catalogue/FigureSpots.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

namespace pictavo {

// The parts of a face the stickers make, in the order switch scanning offers them. A pair of eyes with a nose is
// among the eyes, a nose with a mouth among the noses: the part a child aims with.
enum class FacePart { Arms, Ears, Eyebrows, Eyes, Mouths, Noses };
inline constexpr int FacePartCount = 6;

class StickerCatalogue
{
public:
    // Reads the catalogue's text; throws DataFileError naming the line of the first row it cannot use: a sticker
    // without a name or an anchor, an anchor outside its picture, a name two stickers share, a key given twice, a
    // sticker whose role is no part of a face.
    static StickerCatalogue parse(const QString &contents, const QString &fileName);
    // The catalogue built into the program, read on first use; throws DataFileError if it is malformed.
    static const StickerCatalogue &builtIn();

    // The spoken name of the picture under a catalogue key ("Form2.Image12"); empty when it has none.
    QString name(const QString &key) const;
    // The name of sticker ImageN of the scene; empty for a number that names no sticker.
    QString stickerName(int number) const;
    // The short name the toy says when sticker ImageN is picked up, in English; empty for a number that names no
    // sticker.
    QString spokenName(int number) const;
    // The name of background 1 to 4, the fruit; empty for another number.
    QString backgroundName(int background) const;
    // The point of sticker ImageN that a spot places, in the sticker's own pixels at its natural size; nothing for
    // a number that names no sticker.
    std::optional<QPoint> anchor(int number) const;
    // The part of a face sticker ImageN makes; nothing for a number that names no sticker.
    std::optional<FacePart> facePart(int number) const;
    // The spots sticker ImageN is made for, in the order of SpotName: an arm, ear, eyebrow or eye named "left" only
    // the left one, one named "right" only the right one, one named neither both; empty for no sticker.
    QList<SpotName> spots(int number) const;

private:
    struct Sticker
    {
        QPoint anchor;
        FacePart part;
        QList<SpotName> spots;
        QString spoken;
    };

    QHash<QString, QString> m_names;  // by catalogue key
    QHash<int, Sticker> m_stickers;   // by sticker number
};

} // namespace pictavo
