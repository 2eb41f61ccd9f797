// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// How the gallery draws each picture: a large thumbnail drawn afresh from its picture value by the portrait, the
// date under it, and a thick ring round the one chosen. Only the thumbnails on the screen are ever drawn, and the
// last few are kept in memory for scrolling back.
#pragma once

#include <QCache>
#include <QImage>
#include <QStyledItemDelegate>

namespace pictavo {

class Portrait;

class GalleryThumbnails final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // A thumbnail of the portrait's proportions, a little under half its size on the screen.
    static constexpr QSize Thumbnail{216, 195};
    static constexpr QSize Cell{262, 260};

    GalleryThumbnails(const Portrait &portrait, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const QImage &thumbnail(const QModelIndex &index, qreal pixelRatio) const;

    const Portrait &m_portrait;
    mutable QCache<QString, QImage> m_drawn;
};

} // namespace pictavo
