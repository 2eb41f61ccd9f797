// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the catalogue says of each picture the scene shows beyond the picture itself: the name a parent would read
// aloud, and for each sticker the point that a spot on the figure places.
#pragma once

#include <QHash>
#include <QPoint>
#include <QString>

#include <optional>

namespace pictavo {

class StickerCatalogue
{
public:
    // Reads the catalogue's text; throws DataFileError naming the line of the first row it cannot use: a sticker
    // without a name or an anchor, an anchor outside its picture, a name two stickers share, a key given twice.
    static StickerCatalogue parse(const QString &contents, const QString &fileName);
    // The catalogue built into the program, read on first use; throws DataFileError if it is malformed.
    static const StickerCatalogue &builtIn();

    // The spoken name of the picture under a catalogue key ("Form2.Image12"); empty when it has none.
    QString name(const QString &key) const;
    // The name of sticker ImageN of the scene; empty for a number that names no sticker.
    QString stickerName(int number) const;
    // The name of background 1 to 4, the fruit; empty for another number.
    QString backgroundName(int background) const;
    // The point of sticker ImageN that a spot places, in the sticker's own pixels at its natural size; nothing for
    // a number that names no sticker.
    std::optional<QPoint> anchor(int number) const;

private:
    QHash<QString, QString> m_names;  // by catalogue key
    QHash<int, QPoint> m_anchors;     // by sticker number
};

} // namespace pictavo
