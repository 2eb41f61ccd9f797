// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// An image control of the scene: the background or a sticker, drawn from its picture with no window of its own.
#pragma once

#include "ImageControl.h"
#include "controls/WindowlessControl.h"

namespace pictavo {

class PictureControl final : public WindowlessControl
{
public:
    PictureControl(const QRect &geometry, ImageControl::Settings settings);

    QRect geometry() const override { return m_image.geometry(); }
    void setGeometry(const QRect &geometry) { m_image.setGeometry(geometry); }
    void paint(QPainter &painter) const override { m_image.paint(painter); }

    PictureHolder &picture() { return m_image.picture(); }
    const PictureHolder &picture() const { return m_image.picture(); }

    // Called after the picture changed and the control took its new size.
    std::function<void(PictureControl &)> onPictureChanged;

protected:
    void moveTo(QPoint topLeft) override { m_image.setGeometry(QRect(topLeft, m_image.geometry().size())); }

private:
    ImageControl m_image;
};

} // namespace pictavo
