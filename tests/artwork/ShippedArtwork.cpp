// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the records through the program's own picture store and draws them with its own player.
#include "ShippedArtwork.h"

#include "PictureStore.h"
#include "StoredPictureRecord.h"

#include <QPainter>

namespace artworktest {

const pictavo::artwork::Catalogue &shippedCatalogue()
{
    static const auto catalogue = pictavo::artwork::Catalogue::read(QStringLiteral(PICTAVO_CATALOGUE));
    return catalogue;
}

QImage renderedPicture(const QString &key, QSize size)
{
    const auto record = pictavo::pictureStore().record(key);
    if (!record)
        qFatal("the program carries no picture %s", qPrintable(key));
    const auto picture = pictavo::readStoredPicture(*record);
    if (!size.isValid())
        size = picture->naturalSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture->draw(painter, QRect(QPoint(0, 0), size));
    return image;
}

} // namespace artworktest
