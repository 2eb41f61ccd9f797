// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Image-control rules shared by every control that shows a picture.
#include "ImageControl.h"

#include <QPainter>

namespace pictavo {

// Places a picture in a control, top-left or centred, and paints it unscaled. A new picture
// reaches pictureChanged(), which may resize the control before calling the repaint and
// picture-change handlers; setGeometry() calls only the former. The destination is worked out at
// each paint, so no position can go stale.
QRect pictureDestination(QSize controlSize, QSize naturalSize, bool center)
{
    QPoint topLeft(0, 0);
    if (center) {
        // Integer division in C++ truncates toward zero, which is the rule for both signs.
        topLeft = QPoint((controlSize.width() - naturalSize.width()) / 2,
                         (controlSize.height() - naturalSize.height()) / 2);
    }
    // A picture 103 wide centred in a control 100 wide starts at x = -1; paint() clips one column
    // on the left and two on the right.
    return QRect(topLeft, naturalSize);
}

ImageControl::ImageControl(const QRect &geometry, Settings settings) : m_geometry(geometry), m_settings(settings)
{
    m_picture.setChangeHandler([this] { pictureChanged(); });
}

void ImageControl::setRepaintHandler(std::function<void(const QRect &, const QRect &)> handler)
{
    m_repaint = std::move(handler);
}

void ImageControl::setGeometry(const QRect &geometry)
{
    if (geometry == m_geometry)
        return;
    const QRect before = m_geometry;
    m_geometry = geometry;
    if (m_repaint)
        m_repaint(before, m_geometry);
}

QRect ImageControl::destination() const
{
    const Picture *picture = m_picture.graphic();
    const QSize natural = picture ? picture->naturalSize() : QSize(0, 0);
    return pictureDestination(m_geometry.size(), natural, m_settings.center);
}

void ImageControl::paint(QPainter &painter) const
{
    const Picture *picture = m_picture.graphic();
    if (!picture)
        return;
    painter.save();
    // Intersecting keeps any clip the caller has already set.
    painter.setClipRect(QRect(QPoint(0, 0), m_geometry.size()), Qt::IntersectClip);
    picture->draw(painter, destination());
    painter.restore();
}

void ImageControl::pictureChanged()
{
    const Picture *picture = m_picture.graphic();
    const QRect before = m_geometry;
    // Only the size changes, the top-left corner stays; a missing or zero-sized picture leaves the
    // control as it was.
    if (m_settings.autoSize && picture && picture->naturalSize().width() > 0 && picture->naturalSize().height() > 0)
        m_geometry.setSize(picture->naturalSize());
    // Needed even when the geometry is unchanged, since the content differs.
    if (m_repaint)
        m_repaint(before, m_geometry);
    if (m_pictureChanged)
        m_pictureChanged();
}

} // namespace pictavo
