// SPDX-FileCopyrightText: the Pictavo authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork as the program carries it: the catalogue in assets/ and the pictures built in from it, for tests that
// hold the pictures against the catalogue's data.
#pragma once

#include "Catalogue.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace artworktest {

// assets/catalogue.tsv, read once by the artwork compiler's own reader.
const pictavo::artwork::Catalogue &shippedCatalogue();

// The picture under the catalogue key, drawn into a transparent image of the given size, or of its natural size
// when none is given; a key the program carries no picture for ends the test program.
QImage renderedPicture(const QString &key, QSize size = {});

} // namespace artworktest
