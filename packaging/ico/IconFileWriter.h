// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Packs square 32-bit pictures into one Windows icon (.ico) file, the form a resource script embeds.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

#include <stdexcept>

namespace pictavo {

// A picture an icon file cannot hold; the message says which and why.
class IconFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The bytes of an icon file holding each image, in the given order, as a 32-bit bitmap with its alpha channel
// and a mask of the fully transparent pixels. Each image is 1 to 256 pixels wide and high; at least one is needed.
QByteArray iconFileBytes(const QList<QImage> &images);

} // namespace pictavo
