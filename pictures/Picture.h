// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawable picture every image control shows: a vector picture or the JPEG banner.
#pragma once

#include "LiveInstances.h"

#include <QRect>
#include <QSize>

#include <memory>

class QPainter;

namespace pictavo {

class Picture : private testing::LiveInstances<Picture>
{
public:
    virtual ~Picture() = default;

    // Size in pixels that an auto-sizing control takes; 0 x 0 for an empty picture.
    virtual QSize naturalSize() const = 0;
    // A transparent picture leaves untouched every pixel it has no shape on.
    virtual bool isTransparent() const = 0;
    virtual bool isEmpty() const = 0;
    virtual void draw(QPainter &painter, const QRect &destination) const = 0;
    // Assignment: a new picture of the same kind sharing this one's data; nothing is copied.
    virtual std::unique_ptr<Picture> share() const = 0;

protected:
    Picture() = default;
    Picture(const Picture &) = default;
    Picture &operator=(const Picture &) = default;
};

} // namespace pictavo
