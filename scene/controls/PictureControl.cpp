// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every change of place, size or picture repaints where the control was and where it is.
#include "controls/PictureControl.h"

namespace pictavo {

PictureControl::PictureControl(const QRect &geometry, ImageControl::Settings settings) : m_image(geometry, settings)
{
    m_image.setRepaintHandler([this](const QRect &before, const QRect &after) {
        invalidate(before);
        invalidate(after);
    });
    m_image.setPictureChangeHandler([this] {
        if (onPictureChanged)
            onPictureChanged(*this);
    });
}

} // namespace pictavo
