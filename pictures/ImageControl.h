// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture side of an image control: auto-size, centring and painting, with no window of its own.
// The scene's windowless controls and the toolbar's banner both build on it.
#pragma once

#include "PictureHolder.h"

#include <QRect>

#include <functional>

class QPainter;

namespace pictavo {

// Where a picture of the given natural size is drawn inside a control, in the control's coordinates. Centring
// truncates each half toward zero, so an odd spare pixel lies right of or below the picture.
QRect pictureDestination(QSize controlSize, QSize naturalSize, bool center);

class ImageControl
{
public:
    struct Settings
    {
        bool autoSize = false;
        bool center = false;
    };

    ImageControl(const QRect &geometry, Settings settings);
    ImageControl(const ImageControl &) = delete;
    ImageControl &operator=(const ImageControl &) = delete;

    // Called with the rectangles (in the parent's coordinates) that need repainting after a change.
    void setRepaintHandler(std::function<void(const QRect &before, const QRect &after)> handler);

    // Called after the picture changed and the control took its new size, before anything is painted.
    void setPictureChangeHandler(std::function<void()> handler) { m_pictureChanged = std::move(handler); }

    QRect geometry() const { return m_geometry; }
    void setGeometry(const QRect &geometry);

    PictureHolder &picture() { return m_picture; }
    const PictureHolder &picture() const { return m_picture; }

    QRect destination() const;
    // Draws the picture with the painter's origin at the control's top-left corner, clipped to the control.
    void paint(QPainter &painter) const;

private:
    void pictureChanged();

    QRect m_geometry;
    Settings m_settings;
    PictureHolder m_picture;
    std::function<void(const QRect &, const QRect &)> m_repaint;
    std::function<void()> m_pictureChanged;
};

} // namespace pictavo
